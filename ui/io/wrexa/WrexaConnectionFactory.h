#pragma once

#include "io/cardslots/IWrexaConnectionFactory.h"

#include <memory>

namespace Orvenna::Engine {
class IEngineMessageSender;
}

namespace Orvenna::UI {

class WrexaEmulation;

// The card-slot controller's source of slot links: the emulated card's link while emulation is on
// (always, on the desktop), else the link over engine messages.
class WrexaConnectionFactory : public Orvenna::Core::IWrexaConnectionFactory
{
public:
    WrexaConnectionFactory(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender,
                           std::shared_ptr<WrexaEmulation> emulation);

    // Null outside the two slot indices.
    std::shared_ptr<Orvenna::Core::IWrexaConnection> createConnection(int slotIndex) override;

private:
    const std::shared_ptr<Orvenna::Engine::IEngineMessageSender> m_sender;
    const std::shared_ptr<WrexaEmulation> m_emulation;
};

} // namespace Orvenna::UI
