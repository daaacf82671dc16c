#pragma once

#include "model/io/SocketCard.h"

namespace OrvennaCore {

// A card of a device: the sockets it holds, shared with its port.
class Card : public SocketCard
{
    Q_OBJECT
public:
    Card(int portType, ushort number, int cardType, ReceiverSocketList receiverSockets,
         SenderSocketList senderSockets);

    int portType() const { return m_portType; }
    int cardType() const override;
    void setCardType(int type) override;
    bool conformsTo(const Orvenna::Core::HardwareCard &card) const override;

private:
    const int m_portType;
    int m_cardType;
};

} // namespace OrvennaCore
