#include "EngineMessageMetaTypes.h"

#include "ConsoleMessage.h"
#include "EngineMessage.h"
#include "MeterMessageType.h"

namespace EMS {

void registerEngineMessageMetaTypes()
{
    qRegisterMetaType<ConsoleMessage>("EMS::ConsoleMessage");
    qRegisterMetaType<ConsoleMessage::Parameter>("EMS::ConsoleMessage::Parameter");
    qRegisterMetaType<ConsoleMessage::AudioPort>("EMS::ConsoleMessage::AudioPort");
    qRegisterMetaType<MeterMessageType>("EMS::MeterMessageType");
    qRegisterMetaType<EngineMessage>("EMS::EngineMessage");
}

} // namespace EMS
