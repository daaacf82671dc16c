#pragma once

class QObject;

namespace OrvennaCore {

// Deletes a QObject released on any thread: later on its own thread while that thread runs, at once
// when the thread has ended or is gone. A deleteLater on an ended thread waits for a loop that never
// comes, and the object would never be freed.
void deleteOnItsThread(QObject *object);

// The same, but at once when released on its own thread too.
void deleteNowOrOnItsThread(QObject *object);

} // namespace OrvennaCore
