/*
 * Makes the message types known to Qt's run-time type system under their names.
 */
#include "engine/messages/EngineMessageMetaTypes.h"

#include "engine/messages/ConsoleMessage.h"
#include "engine/messages/EngineMessage.h"
#include "engine/messages/MeterMessageType.h"

namespace EMS {

void registerEngineMessageMetaTypes()
{
    // The names carry the namespace because Qt finds a queued argument's type by its spelling in
    // the signal, as in DynamicsMessageQueue's EMS::ConsoleMessage.
    qRegisterMetaType<ConsoleMessage>("EMS::ConsoleMessage");
    qRegisterMetaType<ConsoleMessage::Parameter>("EMS::ConsoleMessage::Parameter");
    qRegisterMetaType<ConsoleMessage::AudioPort>("EMS::ConsoleMessage::AudioPort");
    qRegisterMetaType<MeterMessageType>("EMS::MeterMessageType");
    qRegisterMetaType<EngineMessage>("EMS::EngineMessage");
}

} // namespace EMS
