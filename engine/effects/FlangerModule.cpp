/*
 * Gives the inherited delay handling its own ranges: processCommon() takes the mix and filter
 * messages first, and what it leaves is mapped here.
 */
#include "engine/effects/FlangerModule.h"

namespace EMS {

void FlangerModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute)
{
    if (processCommon(message))
        return;
    switch (message.parameter()) {
    case 37:
        sendPortPair(12, 0, message.floatValue(0.0f, 7.0f));
        break;
    case 38: {
        const float depth = message.floatValue(0.0f, 1.0f);
        sendPortPair(13, 0, depth);
        // The call at port 1 gets slightly more depth: 0.5 is sent as 0.5 and then as 0.505.
        sendPortPair(13, 1, 1.01f * depth);
        break;
    }
    case 128: {
        const float delay = message.floatValue(0.0001f, 0.02f);
        sendPortPair(2, 0, delay);
        sendPortPair(2, 1, delay);
        break;
    }
    case 129:
        setFeedback(message.floatValue(-0.9f, 0.9f));
        break;
    default:
        break;
    }
}

void FlangerModule::applyTypeDefaults()
{
    setFeedback(0.0f);
    sendPortPair(15, 0, 1.0f);
    sendPortPair(15, 1, 1.0f);
    sendPortPair(12, 0, 1.0f);
}

} // namespace EMS
