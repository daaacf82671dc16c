/*
 * Declares a card whose answers come from its own members: a constant type, a number set once and
 * two socket lists. After construction only the lists change, through the add methods and
 * clearSockets.
 */
#pragma once

#include "ICard.h"

#include <QObject>

namespace OrvennaCore {

// The one card of the internal I/O device: type 6, no hardware, it only keeps its sockets.
class InternalCard : public QObject, public ICard
{
    Q_OBJECT
public:
    explicit InternalCard(int number, QObject *parent = nullptr);

    static constexpr int CardType = 6;
    // Compared with a socket's deviceType(), not with a card type, so it is unrelated to the 6
    // above.
    static constexpr int InternalDeviceType = 1;

    int number() const override;
    int cardType() const override;
    void setCardType(int type) override;
    int socketCount() const override;
    // A reference to the live list: adding or clearing sockets invalidates iterators into it.
    const ReceiverSocketList &receiverSockets() const override;
    const SenderSocketList &senderSockets() const override;
    bool containsReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) const override;
    bool containsSenderSocket(const std::shared_ptr<ISenderSocket> &socket) const override;
    std::weak_ptr<ISenderSocket> findSenderSocket(int hardwareNumber, quint16 socketNumber) const override;
    std::weak_ptr<IReceiverSocket> findReceiverSocket(int hardwareNumber,
                                                      quint16 socketNumber) const override;
    void addReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) override;
    void addSenderSocket(const std::shared_ptr<ISenderSocket> &socket) override;
    void unrouteAll() override;
    bool conformsTo(const Orvenna::Core::HardwareCard &card) const override;
    void clearSockets() override;

private:
    const int m_number;
    // Shares ownership of its sockets; addReceiverSocket keeps it free of nulls and repeated
    // pointers.
    ReceiverSocketList m_receiverSockets;
    SenderSocketList m_senderSockets;
};

} // namespace OrvennaCore
