/*
 * Turns console messages for three bands into engine parameters and lets one band at a time be
 * heard alone. The listen switches and the high boost are kept as state because five parameters
 * depend on them. listenValue() works those five out both for live changes and for preset records,
 * so loading a preset keeps a pressed switch in force.
 */
#include "engine/effects/EnhancerModule.h"

#include <cstring>

namespace EMS {

// With Mid on, parameter 10 stays at 1 and the other four become 0. With all switches off, 3 is
// -0.5, 9 and 10 are 1, and 6 and 19 carry m_highBoost.
float EnhancerModule::listenValue(quint8 parameter) const
{
    const bool low = m_listen[Low];
    const bool mid = m_listen[Mid];
    const bool high = m_listen[High];
    switch (parameter) {
    case 3:
        return mid || high ? 0.0f : -0.5f;
    case 6:
    case 19:
        return low || mid ? 0.0f : m_highBoost;
    case 9:
        return low || mid || high ? 0.0f : 1.0f;
    default:
        return low || high ? 0.0f : 1.0f;
    }
}

QByteArray EnhancerModule::presetPayload(quint8 parameter, const QByteArray &record) const
{
    switch (parameter) {
    case 3:
    case 6:
    case 9:
    case 10:
    case 19: {
        const float value = listenValue(parameter);
        QByteArray payload(sizeof(float), '\0');
        std::memcpy(payload.data(), &value, sizeof(float));
        return payload;
    }
    default:
        return EffectsModule::presetPayload(parameter, record);
    }
}

// Overridden as empty so that the base class's defaults are not sent for this programme.
void EnhancerModule::applyTypeDefaults() {}

void EnhancerModule::changeListen(Band band, bool on)
{
    // Switching a band on clears the others first; switching it off touches just its own flag.
    if (on)
        for (bool &listen : m_listen)
            listen = false;
    m_listen[band] = on;
    sendListenState();
}

void EnhancerModule::sendListenState()
{
    for (quint8 parameter : {3, 10, 9, 6, 19})
        sendPortPair(parameter, 0, listenValue(parameter));
}

void EnhancerModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute)
{
    switch (message.parameter()) {
    case 64:
        sendPortPair(2, 0, message.floatValue(50.0f, 200.0f));
        break;
    case 65:
        sendPortPair(1, 0, message.floatValue(0.0f, 10.0f));
        break;
    case 67:
        sendPortPair(12, 0, message.floatValue(200.0f, 2000.0f));
        break;
    case 68:
        sendPortPair(17, 0, message.floatValue(0.1f, 40.0f));
        break;
    case 70: {
        const float frequency = message.floatValue(800.0f, 6000.0f);
        sendPortPair(4, 0, frequency);
        sendPortPair(13, 0, frequency);
        break;
    }
    case 71:
        sendPortPair(5, 0, message.floatValue(0.0f, 2.0f));
        break;
    case 73:
        // Stored even while Low or Mid forces 0 to be sent, so the boost returns when that switch
        // is released.
        m_highBoost = message.floatValue(0.0f, 1.0f);
        sendPortPair(6, 0, listenValue(6));
        sendPortPair(19, 0, listenValue(19));
        break;
    case 66:
        changeListen(Low, message.boolValue());
        break;
    case 69:
        changeListen(Mid, message.boolValue());
        break;
    case 72:
        changeListen(High, message.boolValue());
        break;
    default:
        break;
    }
}

} // namespace EMS
