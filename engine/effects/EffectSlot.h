#pragma once

#include "engine/link/EngineRoute.h"

#include "engine/messages/ConsoleMessage.h"

#include <memory>

namespace Orvenna::Engine {
class IEngineMessageSender;
}

namespace EMS {

class EffectsModule;
class IMeterList;

// One slot of the effect rack: the loaded programme and the links of the slot's engine channels
// around it.
class EffectSlot
{
public:
    EffectSlot(int slotIndex, std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender,
               IMeterList *meterList);
    ~EffectSlot();

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route);
    // Cold boot: clears the four source links of the slot.
    void start();
    EngineRoute inputRoute(int input) const { return m_inputRoutes[input]; }
    EngineRoute returnRoute(int output) const { return m_returnRoutes[output]; }

private:
    void loadEffectType(int type);
    void setSource(EngineRoute target, EngineRoute source);
    std::unique_ptr<EffectsModule> createModule(int type) const;

    const int m_slotIndex;
    const std::shared_ptr<Orvenna::Engine::IEngineMessageSender> m_sender;
    IMeterList *const m_meterList;
    std::unique_ptr<EffectsModule> m_effect;
    const LegRoutes m_inputRoutes;
    const LegRoutes m_returnRoutes;
};

} // namespace EMS
