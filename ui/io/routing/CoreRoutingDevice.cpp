/*
 * Wraps the sockets of one core I/O device once, at construction, and answers later questions from
 * those wrappers. m_cards holds, for each card found then, the receiver and sender wrappers with a
 * list model over each. shownSockets() flattens the models, and the two find methods look for a
 * partner in the other list of the same card. The device itself is held weakly and asked again
 * only for its type.
 */
#include "CoreRoutingDevice.h"

#include "io/sockets/ISocketFactory.h"
#include "io/sockets/ReceiverSocket.h"
#include "io/sockets/ReceiverSocketModel.h"
#include "io/sockets/SenderSocket.h"
#include "io/sockets/SenderSocketModel.h"

#include "model/ICard.h"
#include "model/IIODevice.h"

namespace Orvenna::UI {

namespace {

constexpr int MadiStageRack = 24;
constexpr int HosvarRack = 19;

// The first socket of the list with the number and mode of the given one.
template <typename Socket>
Socket *firstMatching(const QList<Socket *> &list, const UserInterface::AbstractSocket *socket)
{
    for (Socket *candidate : list) {
        if (candidate->number() == socket->number() && candidate->mode() == socket->mode())
            return candidate;
    }
    return nullptr;
}

} // namespace

CoreRoutingDevice::CoreRoutingDevice(std::weak_ptr<OrvennaCore::IIODevice> device,
                                     UserInterface::ISocketFactory *sockets, QObject *parent)
    : QObject(parent), m_device(std::move(device))
{
    const auto core = m_device.lock();
    // A device that has already gone leaves m_cards empty, so the socket lists are empty and the
    // searches return null.
    if (!core)
        return;
    for (int index = 0; index < core->cardCount(); ++index) {
        const auto card = core->card(index).lock();
        // A missing card gets no entry, so positions in m_cards can differ from the core's card
        // indexes.
        if (!card)
            continue;
        CardSockets entry;
        for (const auto &receiver : card->receiverSockets()) {
            if (UserInterface::ReceiverSocket *wrapper = sockets->createReceiverSocket(receiver, this))
                entry.receivers.append(wrapper);
        }
        for (const auto &sender : card->senderSockets()) {
            if (UserInterface::SenderSocket *wrapper = sockets->createSenderSocket(sender, this))
                entry.senders.append(wrapper);
        }
        entry.receiverModel = new UserInterface::ReceiverSocketModel(entry.receivers, this);
        entry.senderModel = new UserInterface::SenderSocketModel(entry.senders, this);
        m_cards.push_back(entry);
    }
}

int CoreRoutingDevice::routingDeviceType() const
{
    // The type is read from the core on each call; 0 is the answer once the device has gone.
    const auto core = m_device.lock();
    if (!core)
        return 0;
    return core->deviceType() == MadiStageRack ? HosvarRack : core->deviceType();
}

QList<UserInterface::AbstractSocket *>
CoreRoutingDevice::shownSockets(RouteSelectionModeClass::RouteSelectionMode mode) const
{
    QList<UserInterface::AbstractSocket *> sockets;
    for (const CardSockets &card : m_cards) {
        // The two model types are siblings, so one branch is cast to the shared base to give the
        // conditional a common type.
        const SocketModelBase *model = mode == RouteSelectionModeClass::SelectReceiver
                                           ? static_cast<const SocketModelBase *>(card.receiverModel)
                                           : card.senderModel;
        for (int row = 0; row < model->rowCount(); ++row)
            sockets.append(model->itemAt(row));
    }
    return sockets;
}

UserInterface::SenderSocket *
CoreRoutingDevice::findSenderForReceiverSocket(UserInterface::ReceiverSocket *socket) const
{
    if (!socket)
        return nullptr;
    for (const CardSockets &card : m_cards) {
        // Compared by pointer: the socket must be one of the wrappers kept in m_cards. Another
        // wrapper with the same number and mode is not recognised and ends in null.
        if (!card.receivers.contains(socket))
            continue;
        if (UserInterface::SenderSocket *partner = firstMatching(card.senders, socket))
            return partner;
    }
    return nullptr;
}

UserInterface::ReceiverSocket *
CoreRoutingDevice::findReceiverForSenderSocket(UserInterface::SenderSocket *socket) const
{
    if (!socket)
        return nullptr;
    for (const CardSockets &card : m_cards) {
        if (!card.senders.contains(socket))
            continue;
        if (UserInterface::ReceiverSocket *partner = firstMatching(card.receivers, socket))
            return partner;
    }
    return nullptr;
}

} // namespace Orvenna::UI
