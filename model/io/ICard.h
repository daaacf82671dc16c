#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace Orvenna::Core {
class HardwareCard;
}

namespace OrvennaCore {

class IReceiverSocket;
class ISenderSocket;

using ReceiverSocketList = std::vector<std::shared_ptr<IReceiverSocket>>;
using SenderSocketList = std::vector<std::shared_ptr<ISenderSocket>>;

// A card of an I/O device: it holds the device's sockets.
class ICard
{
public:
    virtual ~ICard() = default;

    virtual int number() const = 0;
    virtual int cardType() const = 0;
    virtual void setCardType(int type) = 0;
    virtual int socketCount() const = 0;
    virtual const ReceiverSocketList &receiverSockets() const = 0;
    virtual const SenderSocketList &senderSockets() const = 0;
    virtual bool containsReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) const = 0;
    virtual bool containsSenderSocket(const std::shared_ptr<ISenderSocket> &socket) const = 0;
    // The first socket whose hardware number or socket number matches.
    virtual std::weak_ptr<ISenderSocket> findSenderSocket(int hardwareNumber, quint16 socketNumber) const = 0;
    virtual std::weak_ptr<IReceiverSocket> findReceiverSocket(int hardwareNumber,
                                                              quint16 socketNumber) const = 0;
    virtual void addReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) = 0;
    virtual void addSenderSocket(const std::shared_ptr<ISenderSocket> &socket) = 0;
    // Unroutes every receiver, then drops the routes of every sender.
    virtual void unrouteAll() = 0;
    virtual bool conformsTo(const Orvenna::Core::HardwareCard &card) const = 0;
    virtual void clearSockets() = 0;
};

} // namespace OrvennaCore
