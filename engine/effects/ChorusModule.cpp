/*
 * Translates the console's chorus parameters into engine parameters, with the message's sub-index
 * as the engine port, and supplies the starting values. The defaults are sent when the base class
 * sets the effect type, after any preset, and go out as they stand.
 */
#include "engine/effects/ChorusModule.h"

namespace EMS {

void ChorusModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute)
{
    const quint16 voice = message.subIndex();
    switch (message.parameter()) {
    case 2:
        sendSingleMix(message.floatValue(0.0f, 1.0f));
        break;
    case 37:
        sendSingle(12, voice, message.floatValue(0.05f, 5.0f));
        break;
    case 38:
        sendSingle(13, voice, message.floatValue(0.0f, 1.0f));
        break;
    case 39:
        sendSingle(15, voice, message.floatValue(0.0f, 1.0f));
        break;
    case 128:
        sendSingle(2, voice, message.floatValue(0.004f, 0.02f));
        break;
    // One console value drives two engine parameters, which must stay equal; the defaults also
    // give both -0.3.
    case 129: {
        const float feedback = message.floatValue(-0.5f, 0.5f);
        sendSingle(3, voice, feedback);
        sendSingle(4, voice, feedback);
        break;
    }
    // The sign is inverted on the way out, so the default of -0.6 for parameter 9 matches a
    // console value of 0.6.
    case 135:
        sendSingle(9, voice, -message.floatValue(-1.0f, 1.0f));
        break;
    default:
        break;
    }
}

void ChorusModule::applyTypeDefaults()
{
    struct Default
    {
        quint8 parameter;
        quint16 port;
        float value;
    };
    static constexpr Default defaults[] = {
        {16, 0, -0.5f}, {16, 16, -0.5f}, {16, 32, 0.5f}, {11, 0, 0.5f}, {10, 0, 0.5f},
        {2, 0, 0.015f}, {2, 1, 0.019f},  {12, 0, 0.3f},  {12, 1, 0.2f}, {13, 0, 0.4f},
        {13, 1, 0.45f}, {15, 0, 0.5f},   {3, 0, -0.3f},  {4, 0, -0.3f}, {9, 0, -0.6f},
    };
    for (const Default &entry : defaults)
        sendSingle(entry.parameter, entry.port, entry.value);
}

} // namespace EMS
