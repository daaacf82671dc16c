/*
 * Drives ten delay taps whose engine ports lie 16 apart. Filter and delay messages are sent to the
 * taps directly, while echo count, ramp and spread are stored first, because each tap level
 * depends on all three and sendTapLevels() has to work out the whole set again.
 */
#include "engine/effects/TenTapDelayModule.h"

namespace EMS {

TenTapDelayModule::TenTapDelayModule(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender,
                                     IMeterList *meterList, quint16 engineChannel, quint16 slotIndex,
                                     QObject *parent)
    : EffectsModule(std::move(sender), meterList, engineChannel, slotIndex, parent)
{
    registerExtraMeters({246});
}

TenTapDelayModule::~TenTapDelayModule()
{
    unregisterExtraMeters({246});
}

void TenTapDelayModule::sendToTaps(quint8 parameter, float value)
{
    for (int tap = 0; tap < TapCount; ++tap)
        sendSingle(parameter, quint16(16 * tap), value);
}

void TenTapDelayModule::sendDelay(float delay)
{
    // Taps are equally spaced multiples of the delay: 0.25 gives 0.25, 0.5 and so on up to 2.5 at
    // port 144.
    for (int tap = 0; tap < TapCount; ++tap)
        sendSingle(2, quint16(16 * tap), float(tap + 1) * delay);
}

void TenTapDelayModule::sendTapLevels()
{
    constexpr quint8 TapLevel = 16;
    const int echoes = m_echoes;
    float step = 0.0f;
    float start = 0.0f;
    // Fewer than two echoes have no ramp, which also avoids dividing by zero. With four echoes, a
    // ramp of -12 dB gives -12, -8, -4, 0 and a ramp of 12 gives 0, -4, -8, -12.
    if (echoes >= 2) {
        step = -m_ramp / float(echoes - 1);
        start = m_ramp < 1.0f ? m_ramp : 0.0f;
    }
    for (int side = 0; side < 2; ++side) {
        float level = start;
        for (int tap = 0; tap < TapCount; ++tap) {
            float value = 0.0f;
            if (tap < echoes) {
                // Spread lowers even taps on side 0 and odd taps on side 1, so at 1 the echoes
                // alternate between the sides. Taps past the echo count are sent 0.
                value = dbToLinear(level) * ((tap % 2) == side ? 1.0f - m_spread : 1.0f);
                level += step;
            }
            sendSingle(TapLevel, quint16(16 * tap + side), value);
        }
    }
}

void TenTapDelayModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute)
{
    switch (message.parameter()) {
    case 2:
        sendSingleMix(message.floatValue(0.0f, 1.0f));
        break;
    case 20:
        sendToTaps(9, message.floatValue(32.0f, 20000.0f));
        break;
    case 21:
        sendToTaps(6, message.floatValue(32.0f, 10000.0f));
        break;
    case 128:
        sendDelay(message.floatValue(0.0f, 1.0f));
        break;
    case 132:
        m_echoes = message.intValue(0, TapCount);
        sendTapLevels();
        break;
    case 133:
        m_ramp = message.floatValue(-20.0f, 20.0f);
        sendTapLevels();
        break;
    case 134:
        m_spread = message.floatValue(0.0f, 1.0f);
        sendTapLevels();
        break;
    default:
        break;
    }
}

void TenTapDelayModule::applyTypeDefaults()
{
    sendSingleMix(1.0f);
    sendDelay(0.25f);
    sendToTaps(6, 100.0f);
    sendToTaps(9, 5000.0f);
    // Uses the stored echo count, ramp and spread, not fixed values.
    sendTapLevels();
}

} // namespace EMS
