/*
 * Keeps the time and the enable flag apart, so a time of 0.5 received while disabled sends 0 and
 * is still there when the delay is enabled.
 */
#include "engine/effects/DelayModule.h"

namespace EMS {

void DelayModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute)
{
    constexpr quint8 DelayTime = 8;
    constexpr quint8 DelayEnable = 177;
    if (message.parameter() == DelayTime)
        m_time = message.floatValue(0.0f, 3.0f);
    else if (message.parameter() == DelayEnable)
        m_enabled = message.boolValue();
    EngineMessage out = frame(message.subIndex(), EngineMessage::Input, DelayTime);
    out.setPayload(m_enabled ? m_time : 0.0f);
    sendToLegs(out, 2);
}

} // namespace EMS
