/*
 * Maps console messages to the delay's engine parameters. processCommon() is tried first and the
 * class's own switch handles the rest, so a derived class can reuse the common part and replace
 * the other ranges. The feedback amount and the cross-feedback switch are remembered, because
 * together they decide which of two parameters carries the feedback.
 */
#include "engine/effects/SharcDelayModule.h"

namespace EMS {

namespace {
const QVector<quint8> extraMeters = {246, 245};
} // namespace

SharcDelayModule::SharcDelayModule(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender,
                                   IMeterList *meterList, quint16 engineChannel, quint16 slotIndex,
                                   QObject *parent)
    : EffectsModule(std::move(sender), meterList, engineChannel, slotIndex, parent)
{
    registerExtraMeters({245, 246});
}

SharcDelayModule::~SharcDelayModule()
{
    unregisterExtraMeters(extraMeters);
}

// Returns true when the message was handled, which tells the caller to skip its own mapping.
bool SharcDelayModule::processCommon(const ConsoleMessage &message)
{
    switch (message.parameter()) {
    case 2: {
        // Parameter 10 gets the mix and 11 the remainder: 0.25 is sent as 0.25 and 0.75.
        const float mix = message.floatValue(0.0f, 1.0f);
        for (quint16 port : {0, 1}) {
            sendPortPair(10, port, mix);
            sendPortPair(11, port, 1.0f - mix);
        }
        return true;
    }
    case 20: {
        const float frequency = message.floatValue(20.0f, 20000.0f);
        sendPortPair(6, 16, frequency);
        sendPortPair(6, 17, frequency);
        return true;
    }
    case 21: {
        const float frequency = message.floatValue(10.0f, 10000.0f);
        sendPortPair(6, 0, frequency);
        sendPortPair(6, 1, frequency);
        return true;
    }
    default:
        return false;
    }
}

void SharcDelayModule::setFeedback(float feedback)
{
    // Remembered so that setCrossFeedback() can send the same amount again through the other
    // parameter.
    m_feedback = feedback;
    const quint8 chosen = m_crossFeedback ? 4 : 3;
    sendPortPair(chosen, 0, m_feedback);
    sendPortPair(chosen, 1, m_feedback);
}

void SharcDelayModule::setCrossFeedback(bool on)
{
    // The flag has to change before setFeedback() runs, since that picks the parameter by it. The
    // path being left is set to 0 so the two do not add up: with feedback 0.6, switching on sends
    // 0 to 3 and 0.6 to 4.
    m_crossFeedback = on;
    const quint8 other = on ? 3 : 4;
    sendPortPair(other, 0, 0.0f);
    sendPortPair(other, 1, 0.0f);
    setFeedback(m_feedback);
}

void SharcDelayModule::setDiffuser(bool on)
{
    static constexpr float times[] = {0.002f, 0.003f, 0.005f, 0.007f, 0.009f};
    static constexpr float gains[] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    // One stage per port, 0 to 4. Switching off sends 0 for each time and gain, so no stage keeps
    // an old setting.
    for (quint16 port = 0; port < 5; ++port)
        sendSingle(17, port, on ? times[port] : 0.0f);
    for (quint16 port = 0; port < 5; ++port)
        sendSingle(18, port, on ? gains[port] : 0.0f);
}

void SharcDelayModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute)
{
    if (processCommon(message))
        return;
    switch (message.parameter()) {
    case 37:
        sendPortPair(12, 0, message.floatValue(0.0f, 10.0f));
        break;
    case 38: {
        const float depth = message.floatValue(0.0f, 1.0f);
        sendPortPair(13, 0, depth);
        sendPortPair(13, 1, depth);
        break;
    }
    case 39: {
        const float shape = message.boolValue() ? 1.0f : 0.0f;
        sendPortPair(15, 0, shape);
        sendPortPair(15, 1, shape);
        break;
    }
    case 128: {
        const float delay = message.floatValue(0.0f, 5.0f);
        sendPortPair(2, 0, delay);
        sendPortPair(2, 1, delay);
        break;
    }
    case 129:
        setFeedback(message.floatValue(-1.0f, 1.0f));
        break;
    case 130:
        setCrossFeedback(message.boolValue());
        break;
    case 131:
        setDiffuser(message.boolValue());
        break;
    default:
        break;
    }
}

void SharcDelayModule::applyTypeDefaults()
{
    // Other types served by this class get no default from here; the value 1 matches what message
    // 39 sends when on.
    if (effectType() != 10)
        return;
    sendPortPair(15, 0, 1.0f);
    sendPortPair(15, 1, 1.0f);
}

} // namespace EMS
