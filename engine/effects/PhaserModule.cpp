/*
 * Maps each console message straight to one engine parameter and keeps no values of its own. Two
 * controls run in the opposite direction to the engine's and are reversed on the way.
 */
#include "engine/effects/PhaserModule.h"

namespace EMS {

PhaserModule::PhaserModule(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender,
                           IMeterList *meterList, quint16 engineChannel, quint16 slotIndex, QObject *parent)
    : EffectsModule(std::move(sender), meterList, engineChannel, slotIndex, parent)
{
    registerExtraMeters({245});
}

PhaserModule::~PhaserModule()
{
    // Has to name the same meters that the constructor registered.
    unregisterExtraMeters({245});
}

void PhaserModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute)
{
    switch (message.parameter()) {
    case 2:
        sendSingle(7, 0, message.floatValue(0.0f, 1.0f));
        break;
    case 37:
        sendSingle(1, 0, message.floatValue(0.05f, 10.0f));
        break;
    case 38:
        // Reversed: a console value of 0.3 is sent as 0.7.
        sendSingle(4, 0, 1.0f - message.floatValue(0.0f, 1.0f));
        break;
    case 129:
        sendSingle(6, 0, message.floatValue(-1.0f, 1.0f));
        break;
    case 136:
        // Also reversed, but 1.01 keeps the result above 0: 0.01 gives 1.0 and 1.0 gives 0.01.
        sendSingle(5, 0, 1.01f - message.floatValue(0.01f, 1.0f));
        break;
    case 137:
        sendSingle(8, 0, message.floatValue(0.0f, 80.0f));
        break;
    default:
        break;
    }
}

void PhaserModule::applyTypeDefaults()
{
    sendSingle(2, 0, 1.0f);
    sendSingle(3, 0, 250.0f);
    sendSingle(1, 0, 3.0f);
    sendSingle(4, 0, 0.7f);
    sendSingle(7, 0, 0.6f);
    sendSingle(5, 0, 0.0f);
}

} // namespace EMS
