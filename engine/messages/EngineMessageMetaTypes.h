#pragma once

namespace EMS {

// Registers the console message, its parameter and audio-port enums, the meter message type and the
// engine message by name, so that queued connections can carry them. A second call does nothing new.
void registerEngineMessageMetaTypes();

} // namespace EMS
