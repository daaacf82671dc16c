#pragma once

#include "model/io/ICard.h"

#include <QObject>

namespace OrvennaCore {

// A card that keeps its sockets in two lists, each socket once; what makes a card of a kind (its
// type, which sockets it holds, what hardware it conforms to) is left to the kind.
class SocketCard : public QObject, public ICard
{
    Q_OBJECT
public:
    int number() const override;
    int socketCount() const override;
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
    void clearSockets() override;

protected:
    SocketCard(int number, ReceiverSocketList receiverSockets, SenderSocketList senderSockets,
               QObject *parent = nullptr);

private:
    const int m_number;
    ReceiverSocketList m_receiverSockets;
    SenderSocketList m_senderSockets;
};

} // namespace OrvennaCore
