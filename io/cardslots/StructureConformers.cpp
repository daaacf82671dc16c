/*
 * Brings a port's tree of devices, cards and sockets into line with a description of the hardware.
 * The port conformer matches devices, hands each match to the device conformer, and that one hands
 * matching cards to the card conformer. HardConform removes what does not match and rebuilds
 * matching cards; other modes leave mismatches in place and only refresh the hardware sockets of
 * matching cards. Missing devices and cards are added in either mode, within the limits set in the
 * loops. The sockets are looked up in the port, which finally clears the routings and records of
 * those that no device holds any more.
 */
#include "io/cardslots/StructureConformers.h"

#include "io/cardslots/WrexaPortFactory.h"

#include "model/io/HardwareCard.h"
#include "model/io/HardwareDevice.h"
#include "model/io/HardwareSocket.h"
#include "model/io/ICard.h"
#include "model/io/IHardwareIODevice.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/io/ISocketInfo.h"
#include "model/io/IWrexaPort.h"
#include "model/repositories/ISocketInfoRepository.h"

#include <algorithm>

namespace Orvenna::Core {

namespace {

constexpr int UnknownDeviceType = 24;
constexpr int TarnakPortDeviceType = 16;
constexpr int AviomCardType = 12;
constexpr int SenderSocketInfo = 1;
constexpr int ReceiverSocketInfo = 2;

// The key joins the card's position with the socket's own numbers. The record type, 1 for senders
// and 2 for receivers, keeps the two apart when they share a hardware number.
SocketInfoKey keyOf(int socketInfoType, const HardwareCard &card, const HardwareSocket &socket)
{
    SocketInfoKey key;
    key.socketInfoType = socketInfoType;
    key.portType = card.portType();
    key.portNumber = card.portNumber();
    key.portDeviceType = card.portDeviceType();
    key.deviceType = card.deviceType();
    key.deviceNumber = card.deviceNumber();
    key.cardType = card.cardType();
    key.cardNumber = card.cardNumber();
    key.socketType = socket.socketType();
    key.socketHWNumber = quint16(socket.hardwareNumber());
    key.socketNumber = socket.socketNumber();
    return key;
}

// The port socket that a hardware socket stands for: a sender for an input type, else a receiver.
template <typename Visitor>
void visitPortSocket(IWrexaPort &port, const std::shared_ptr<HardwareSocket> &socket, Visitor visitor)
{
    // The visitor gets either of two pointer types and so must be generic; it is not called when
    // the port has no socket of that number.
    if (socket->isInput()) {
        if (const auto sender = port.senderSocket(socket->hardwareNumber()))
            visitor(sender);
    } else if (const auto receiver = port.receiverSocket(socket->hardwareNumber())) {
        visitor(receiver);
    }
}

// These overload pairs choose by pointer type at compile time, which lets one generic lambda
// handle senders and receivers.
bool isSender(const std::shared_ptr<OrvennaCore::ISenderSocket> &)
{
    return true;
}

bool isSender(const std::shared_ptr<OrvennaCore::IReceiverSocket> &)
{
    return false;
}

void addToCard(OrvennaCore::ICard &card, const std::shared_ptr<OrvennaCore::ISenderSocket> &socket)
{
    card.addSenderSocket(socket);
}

void addToCard(OrvennaCore::ICard &card, const std::shared_ptr<OrvennaCore::IReceiverSocket> &socket)
{
    card.addReceiverSocket(socket);
}

bool cardHolds(const OrvennaCore::ICard &card, const std::shared_ptr<OrvennaCore::ISenderSocket> &socket)
{
    return card.containsSenderSocket(socket);
}

bool cardHolds(const OrvennaCore::ICard &card, const std::shared_ptr<OrvennaCore::IReceiverSocket> &socket)
{
    return card.containsReceiverSocket(socket);
}

bool hasHardwareRecord(const std::weak_ptr<ISocketInfo> &info)
{
    // An expired record and one with socket type 0 both count as having no hardware.
    const auto record = info.lock();
    return record && record->socketType() != 0;
}

} // namespace

CardStructureConformer::CardStructureConformer(std::shared_ptr<ISocketInfoRepository> repository,
                                               std::shared_ptr<IWrexaCardFactory> cardFactory)
    : m_repository(std::move(repository)), m_cardFactory(std::move(cardFactory))
{}

void CardStructureConformer::conform(IWrexaPort &port, OrvennaCore::ICard &card, const HardwareCard &hardware,
                                     int mode)
{
    if (mode == HardConform) {
        rebuild(port, card, hardware);
        return;
    }
    // The soft path changes neither the card's socket list nor any record: a socket the card does
    // not hold, or that does not match, is passed over.
    for (const auto &socket : hardware.sockets()) {
        visitPortSocket(port, socket, [&](const auto &portSocket) {
            if (cardHolds(card, portSocket) && portSocket->matchesHardwareSocket(socket))
                portSocket->setHardwareSocket(socket);
        });
    }
}

std::shared_ptr<OrvennaCore::ICard> CardStructureConformer::create(IWrexaPort &port,
                                                                   const HardwareCard &hardware)
{
    // The new card is filled by the same rebuild that a hard conform uses, so both ways give the
    // same contents.
    auto card = m_cardFactory->create(hardware.cardNumber(), hardware.cardType());
    rebuild(port, *card, hardware);
    return card;
}

void CardStructureConformer::rebuild(IWrexaPort &port, OrvennaCore::ICard &card, const HardwareCard &hardware)
{
    // Clearing first drops sockets the hardware no longer lists and keeps the rest from being
    // added twice.
    card.clearSockets();
    for (const auto &socket : hardware.sockets()) {
        visitPortSocket(port, socket, [&](const auto &portSocket) {
            addToCard(card, portSocket);
            const int infoType = isSender(portSocket) ? SenderSocketInfo : ReceiverSocketInfo;
            // The current record is passed along with the new key, so the repository can update it
            // instead of creating another. Without a repository the socket keeps the record it
            // has.
            if (m_repository)
                portSocket->setSocketInfo(m_repository->createOrUpdate(portSocket->socketInfo(),
                                                                       keyOf(infoType, hardware, *socket)));
            portSocket->setHardwareSocket(socket);
        });
    }
}

DeviceStructureConformer::DeviceStructureConformer(std::shared_ptr<ICardStructureConformer> cardConformer,
                                                   std::shared_ptr<IWrexaIODeviceFactory> deviceFactory)
    : m_cardConformer(std::move(cardConformer)), m_deviceFactory(std::move(deviceFactory))
{}

void DeviceStructureConformer::conform(IWrexaPort &port, OrvennaCore::IHardwareIODevice &device,
                                       const HardwareDevice &hardware, int mode)
{
    // Walks backwards because a removal shifts the later indexes: after taking out card 1 of 0 to
    // 2, index 0 is still right.
    for (int index = device.cardCount() - 1; index >= 0; --index) {
        const auto card = device.card(index).lock();
        if (!card)
            continue;
        const auto hardwareCard = hardware.card(quint16(card->number())).lock();
        // A card of the same number but another type is a mismatch. A hard conform removes it, so
        // the loop below can add the new one; otherwise it stays, and its number keeps the
        // replacement out.
        if (hardwareCard && hardwareCard->cardType() == card->cardType())
            m_cardConformer->conform(port, *card, *hardwareCard, mode);
        else if (mode == HardConform)
            device.removeCardAt(index);
    }
    for (const auto &hardwareCard : hardware.cards()) {
        // Type 0 entries produce no card, and a number already present is not added again.
        if (hardwareCard->cardType() == 0 || device.hasCardNumber(hardwareCard->cardNumber()))
            continue;
        // A card directly after one of type 12 with 16 sockets is left out: if card 1 is such a
        // card, card 2 is not created. For card number 0 the cast makes the previous number 65535.
        const auto previous = hardware.card(quint16(hardwareCard->cardNumber() - 1)).lock();
        if (previous && previous->cardType() == AviomCardType && previous->sockets().size() == 16)
            continue;
        device.addCard(m_cardConformer->create(port, *hardwareCard));
    }
}

std::shared_ptr<OrvennaCore::IIODevice> DeviceStructureConformer::create(IWrexaPort &port,
                                                                         const HardwareDevice &hardware)
{
    auto device =
        m_deviceFactory->create(hardware.portDeviceType(), hardware.deviceNumber(), hardware.deviceType());
    // A new device is conformed hard to get its cards; one without the hardware interface is
    // returned as the factory made it.
    if (auto *hardwareDevice = dynamic_cast<OrvennaCore::IHardwareIODevice *>(device.get()))
        conform(port, *hardwareDevice, hardware, HardConform);
    return device;
}

PortStructureConformer::PortStructureConformer(std::shared_ptr<ISocketInfoRepository> repository,
                                               std::shared_ptr<IDeviceStructureConformer> deviceConformer)
    : m_repository(std::move(repository)), m_deviceConformer(std::move(deviceConformer))
{}

void PortStructureConformer::conform(IWrexaPort &port,
                                     const std::vector<std::shared_ptr<HardwareDevice>> &hardware, int mode)
{
    // One device of type 24 anywhere in the list stops the whole conform in every mode, before
    // anything is removed, added or forgotten.
    if (std::any_of(hardware.begin(), hardware.end(),
                    [](const auto &device) { return device && device->deviceType() == UnknownDeviceType; }))
        return;

    // Stays 0 when nothing matches and nothing is added. Among matches the lowest port index
    // decides, as it is visited last; a device added afterwards overrides it.
    int portDeviceType = 0;
    for (int index = port.deviceCount() - 1; index >= 0; --index) {
        const auto device = port.device(index);
        // A device matches only when both its type and its number agree.
        const auto match = std::find_if(hardware.begin(), hardware.end(), [&](const auto &entry) {
            return entry && entry->deviceType() == device->deviceType() &&
                   entry->deviceNumber() == device->number();
        });
        if (match != hardware.end()) {
            if (auto *hardwareDevice = dynamic_cast<OrvennaCore::IHardwareIODevice *>(device.get()))
                m_deviceConformer->conform(port, *hardwareDevice, **match, mode);
            portDeviceType = (*match)->portDeviceType();
        } else if (mode == HardConform) {
            port.removeDeviceAt(index);
        }
    }
    for (const auto &entry : hardware) {
        if (!entry)
            continue;
        // Once the port holds a device, only entries of port device type 16 may join it. The count
        // is read anew for each entry, so of two other entries offered to an empty port only the
        // first is added. A mismatched device kept by a soft conform blocks them as well.
        if (port.deviceCount() > 0 && entry->portDeviceType() != TarnakPortDeviceType)
            continue;
        if (port.hasDevice(entry->deviceType(), entry->deviceNumber()))
            continue;
        port.addDevice(m_deviceConformer->create(port, *entry));
        portDeviceType = entry->portDeviceType();
    }
    port.setPortDeviceType(portDeviceType);
    // Must come after both loops, since it judges each socket by the finished tree.
    forgetUncontainedSockets(port);
}

void PortStructureConformer::forgetUncontainedSockets(IWrexaPort &port)
{
    for (const auto &socket : port.senderSockets()) {
        // Sockets without a hardware record have nothing to forget, and those still in the tree
        // keep their routing.
        if (!hasHardwareRecord(socket->socketInfo()) || port.containsSenderSocket(socket))
            continue;
        // The routings go while the record still exists; the record is removed after them.
        socket->clearAllRoutings();
        if (m_repository)
            m_repository->remove(socket->socketInfo());
    }
    for (const auto &socket : port.receiverSockets()) {
        // The same rule for receivers, which have a single route to clear.
        if (!hasHardwareRecord(socket->socketInfo()) || port.containsReceiverSocket(socket))
            continue;
        socket->clearRoute();
        if (m_repository)
            m_repository->remove(socket->socketInfo());
    }
}

} // namespace Orvenna::Core
