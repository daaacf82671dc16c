#pragma once

#include "io/IWrexaConnectionFactory.h"

#include <memory>

namespace Orvenna::UI {

class WrexaEmulation;

// The byte link of each card slot: the slot's emulated card, since every slot of the desktop is
// emulated.
class WrexaConnectionFactory : public Orvenna::Core::IWrexaConnectionFactory
{
public:
    explicit WrexaConnectionFactory(std::shared_ptr<WrexaEmulation> emulation);

    std::shared_ptr<Orvenna::Core::IWrexaConnection> createConnection(int slotIndex) override;

private:
    const std::shared_ptr<WrexaEmulation> m_emulation;
};

} // namespace Orvenna::UI
