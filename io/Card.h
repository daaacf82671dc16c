/*
 * Declares a card whose port type and number are fixed for its lifetime, while its type and socket
 * lists can change.
 */
#pragma once

#include "model/ICard.h"

#include <QObject>

namespace OrvennaCore {

// A card of a device: the sockets it holds, shared with its port.
class Card : public QObject, public ICard
{
    Q_OBJECT
public:
    Card(int portType, ushort number, int cardType, ReceiverSocketList receiverSockets,
         SenderSocketList senderSockets);

    int portType() const { return m_portType; }
    int number() const override;
    int cardType() const override;
    // Changes the type that conformsTo() compares; the sockets are left as they are.
    void setCardType(int type) override;
    int socketCount() const override;
    // Refers to the card's own list, so adding or clearing sockets changes what the caller sees.
    const ReceiverSocketList &receiverSockets() const override;
    const SenderSocketList &senderSockets() const override;
    bool containsReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) const override;
    bool containsSenderSocket(const std::shared_ptr<ISenderSocket> &socket) const override;
    // The result must be locked and tested before use, as it may be empty or expire later.
    std::weak_ptr<ISenderSocket> findSenderSocket(int hardwareNumber, quint16 socketNumber) const override;
    std::weak_ptr<IReceiverSocket> findReceiverSocket(int hardwareNumber,
                                                      quint16 socketNumber) const override;
    void addReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) override;
    void addSenderSocket(const std::shared_ptr<ISenderSocket> &socket) override;
    void unrouteAll() override;
    bool conformsTo(const Orvenna::Core::HardwareCard &card) const override;
    void clearSockets() override;

private:
    const int m_portType;
    const ushort m_number;
    // Not const, unlike the two members above, because setCardType() may replace it.
    int m_cardType;
    ReceiverSocketList m_receiverSockets;
    SenderSocketList m_senderSockets;
};

} // namespace OrvennaCore
