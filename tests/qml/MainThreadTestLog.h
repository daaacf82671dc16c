#pragma once

#include <QtGlobal>

// Qt Test's message handler writes to its log from the thread that logs, and Qt Test frees that log
// when the last test case ends, while the program's threads may still be logging. This handler
// stays installed in front of every other for the life of the process: the main thread's messages
// reach the handler behind it at once, other threads' messages through the main thread's event
// loop, so that Qt Test's handler only ever runs on the main thread.
namespace MainThreadTestLog {

// Installs the handler; once, at the start of main, before Qt Test starts logging.
void install();

} // namespace MainThreadTestLog
