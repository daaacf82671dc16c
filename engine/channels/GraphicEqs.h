#pragma once

#include "engine/link/EngineRoute.h"

#include "engine/messages/ConsoleMessage.h"

#include <memory>

namespace Orvenna::Engine {
class IEngineMessageSender;
}

namespace EMS {

class IMeterList;

// The thirty graphic equalisers of the engine's GraphicEQ module and their meters.
class GraphicEqs
{
public:
    GraphicEqs(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, IMeterList *meterList);
    ~GraphicEqs();

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route);

private:
    const std::shared_ptr<Orvenna::Engine::IEngineMessageSender> m_sender;
    IMeterList *const m_meterList;
};

} // namespace EMS
