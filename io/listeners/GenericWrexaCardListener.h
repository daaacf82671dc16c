#pragma once

#include "io/listeners/BaseWrexaCardListener.h"

#include "cardslot/cards/IGenericWrexaCard.h"

#include <QtGlobal>

namespace Orvenna::Core {

class IIOHardwareFactory;

// Cards without a family of their own: line in and out, SoundGrid, Aviom and ME. Their messages are
// not acted on; the device follows from the card type code.
class GenericWrexaCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IGenericWrexaCardListener>
{
public:
    GenericWrexaCardListener(int cardType, quint16 portNumber, std::shared_ptr<WrexaCard> card,
                             std::shared_ptr<IIOHardwareFactory> hardwareFactory);

    // Called once, right after construction; an unsupported code leaves the list empty.
    void buildHardware();
    void messageReceived(const Tervane::Wrexa::WrexaMessage &message) override;

private:
    const int m_cardType;
    const quint16 m_portNumber;
    const std::shared_ptr<IIOHardwareFactory> m_hardwareFactory;
};

} // namespace Orvenna::Core
