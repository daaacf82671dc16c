/*
 * Connects a UI port to its core port through the scanner. The constructor decides once whether
 * the port sits in a card slot; if so, the core's change signals are passed on as the port's own
 * and the setters write to the core, otherwise the slot settings read as fixed defaults and the
 * setters do nothing. The find methods walk the cards of the visible devices, using
 * firstDeviceWithCard() to stop at the first hit, and pair a sender with a receiver by number and
 * mode.
 */
#include "ui/io/iotree/Port.h"

#include "ui/io/iotree/Card.h"
#include "ui/io/iotree/CardModel.h"
#include "ui/io/iotree/IIODevice.h"
#include "ui/io/iotree/IODeviceModel.h"

#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocket.h"

#include "model/io/IPort.h"
#include "model/io/IWrexaCardState.h"
#include "model/io/IWrexaPort.h"
#include "model/io/IWrexaPortScanner.h"
#include "model/io/WrexaPortSignals.h"

namespace UserInterface {

namespace {

// Both the scanner and its port must be of the Wrexa kind; otherwise the result is null and the
// port is treated as an ordinary one. A null scanner fails the first cast and so also gives null.
std::shared_ptr<Orvenna::Core::IWrexaPort>
cardSlotPortOf(const std::shared_ptr<Orvenna::Core::IPortScanner> &scanner)
{
    if (!std::dynamic_pointer_cast<Orvenna::Core::IWrexaPortScanner>(scanner))
        return nullptr;
    return std::dynamic_pointer_cast<Orvenna::Core::IWrexaPort>(scanner->port());
}

// Two UI sockets count as the same sender when they share a live core socket. The null test
// matters: two expired sockets both lock to null and would otherwise compare equal.
bool sameCoreSocket(const SenderSocket *a, const SenderSocket *b)
{
    if (a == b)
        return true;
    const auto core = a->socket().lock();
    return core && core == b->socket().lock();
}

bool holdsSender(const Card *card, const SenderSocket *socket)
{
    for (const SenderSocket *sender : card->senderSockets()) {
        if (sameCoreSocket(sender, socket))
            return true;
    }
    return false;
}

// Calls visit for every card of the port's visible devices in order until it answers true.
template <typename Visit> IIODevice *firstDeviceWithCard(const IODeviceModel *devices, Visit visit)
{
    for (int d = 0; d < devices->count(); ++d) {
        IIODevice *device = devices->deviceAt(d);
        // The card model may already be gone while its device is still listed.
        if (!device->cards())
            continue;
        for (const Card *card : device->cards()->objects()) {
            if (visit(card))
                return device;
        }
    }
    return nullptr;
}

// Returns the first candidate that agrees in both number and mode; for a socket with number 3, a
// candidate 3 in another mode is passed over.
template <typename Wanted, typename Socket>
Wanted *matchOf(const QList<Wanted *> &candidates, const Socket *socket)
{
    for (Wanted *candidate : candidates) {
        if (candidate->number() == socket->number() && candidate->mode() == socket->mode())
            return candidate;
    }
    return nullptr;
}

} // namespace

// m_wrexaPort and m_wrexaScanner are both set or both null: the helper returns a port only after
// the scanner has passed the same cast that is repeated here.
Port::Port(std::shared_ptr<Orvenna::Core::IPortScanner> scanner, IODeviceModel *devices, QObject *parent)
    : QObject(parent), m_scanner(std::move(scanner)), m_wrexaPort(cardSlotPortOf(m_scanner)),
      m_wrexaScanner(m_wrexaPort ? std::dynamic_pointer_cast<Orvenna::Core::IWrexaPortScanner>(m_scanner)
                                 : nullptr),
      m_devices(devices)
{
    if (m_wrexaPort)
        relayCardSlotSignals();
}

// Signals are joined directly to signals, so listeners hear of the change while the value stays in
// the core and is read again by the getter. A changed device count goes out as
// portContentsChanged.
void Port::relayCardSlotSignals()
{
    using Signals = Orvenna::Core::WrexaPortSignals;
    if (Signals *source = m_wrexaPort->signalSource()) {
        connect(source, &Signals::portDeviceTypeChanged, this, &Port::portDeviceTypeChanged);
        connect(source, &Signals::deviceCountChanged, this, &Port::portContentsChanged);
        connect(source, &Signals::wrexaTarnakCardOperationModeChanged, this,
                &Port::wrexaTarnakCardOperationModeChanged);
        connect(source, &Signals::hasSocketControlModeChanged, this, &Port::hasSocketControlModeChanged);
        connect(source, &Signals::socketControlModeChanged, this, &Port::socketControlModeChanged);
        connect(source, &Signals::conformsToCurrentHardwareChanged, this,
                &Port::conformsToCurrentHardwareChanged);
        connect(source, &Signals::connectedDeviceSupportedChanged, this,
                &Port::connectedDeviceSupportedChanged);
        connect(source, &Signals::madiTransmitModeChanged, this, &Port::madiTransmitModeChanged);
    }
    if (Orvenna::Core::IWrexaCardState *card = m_wrexaPort->card())
        connect(card, &Orvenna::Core::IWrexaCardState::connectedCardChanged, this, &Port::isConnectedChanged);
}

std::shared_ptr<Orvenna::Core::IPort> Port::corePort() const
{
    return m_scanner ? m_scanner->port() : nullptr;
}

std::shared_ptr<Orvenna::Core::IWrexaPort> Port::wrexaPort() const
{
    return m_wrexaPort;
}

QString Port::name() const
{
    const auto port = corePort();
    return port ? port->name() : QString();
}

ushort Port::number() const
{
    const auto port = corePort();
    return port ? port->number() : 0;
}

bool Port::isConnected() const
{
    // Only a card slot can be reported as empty, so any other port counts as connected.
    if (!m_wrexaPort)
        return true;
    const Orvenna::Core::IWrexaCardState *card = m_wrexaPort->card();
    // In a slot, a missing card or card type 0 means not connected.
    return card && card->cardType() != 0;
}

bool Port::conformsToHardware() const
{
    return !m_wrexaScanner || m_wrexaScanner->conformsToHardware();
}

bool Port::connectedDeviceSupported() const
{
    return !m_wrexaScanner || m_wrexaScanner->connectedDeviceSupported();
}

// The exact opposite of connectedDeviceSupported(): without a Wrexa scanner that one is true and
// this one false.
bool Port::currentDeviceNotSupported() const
{
    return m_wrexaScanner && !m_wrexaScanner->connectedDeviceSupported();
}

// The cast goes by number, so the values of the UI enum and the core enum must agree.
Port::MadiTransmitMode Port::madiTransmitMode() const
{
    return m_wrexaPort ? static_cast<MadiTransmitMode>(m_wrexaPort->madiTransmitMode()) : Auto;
}

void Port::setMadiTransmitMode(MadiTransmitMode mode)
{
    if (m_wrexaPort)
        m_wrexaPort->setMadiTransmitMode(static_cast<Orvenna::Core::MadiTransmitMode>(mode));
}

bool Port::madiTransmitModeSetToFixed() const
{
    return m_wrexaPort && m_wrexaPort->madiTransmitMode() != Orvenna::Core::MadiAuto;
}

Port::PortType Port::portType() const
{
    const auto port = corePort();
    return static_cast<PortType>(port ? port->portType() : 0);
}

Port::PortDeviceType Port::portDeviceType() const
{
    const auto port = corePort();
    return static_cast<PortDeviceType>(port ? port->portDeviceType() : 0);
}

bool Port::hasSocketControlMode() const
{
    return m_wrexaPort && m_wrexaPort->hasSocketControlMode();
}

Port::SocketControlMode Port::socketControlMode() const
{
    return m_wrexaPort ? static_cast<SocketControlMode>(m_wrexaPort->socketControlMode()) : Full;
}

void Port::setSocketControlMode(SocketControlMode mode)
{
    if (m_wrexaPort)
        m_wrexaPort->setSocketControlMode(mode);
}

Port::WrexaTarnakCardOperationMode Port::wrexaCardOperationMode() const
{
    return m_wrexaPort
               ? static_cast<WrexaTarnakCardOperationMode>(m_wrexaPort->wrexaTarnakCardOperationMode())
               : Cascade;
}

void Port::setWrexaCardOperationMode(WrexaTarnakCardOperationMode mode)
{
    if (m_wrexaPort)
        m_wrexaPort->setWrexaTarnakCardOperationMode(
            static_cast<Orvenna::Core::WrexaTarnakCardOperationMode>(mode));
}

// Receivers are matched by object identity, unlike senders, where another UI object for the same
// core socket also counts.
IIODevice *Port::findDeviceForReceiverSocket(ReceiverSocket *socket) const
{
    if (!socket)
        return nullptr;
    return firstDeviceWithCard(
        m_devices, [socket](const Card *card) { return card->receiverSockets().contains(socket); });
}

IIODevice *Port::findDeviceForSenderSocket(SenderSocket *socket) const
{
    if (!socket)
        return nullptr;
    return firstDeviceWithCard(m_devices, [socket](const Card *card) { return holdsSender(card, socket); });
}

ReceiverSocket *Port::findReceiverForSenderSocket(SenderSocket *socket) const
{
    ReceiverSocket *found = nullptr;
    if (socket)
        firstDeviceWithCard(m_devices, [&](const Card *card) {
            // found is rewritten for each card, so a card that holds the sender but has no
            // matching receiver leaves it null and the search goes on. The device returned by the
            // walk is not used.
            found = holdsSender(card, socket) ? matchOf(card->receiverSockets(), socket) : nullptr;
            return found != nullptr;
        });
    return found;
}

// Mirror of the search above: the receiver is located by identity, and its sender must be on the
// same card.
SenderSocket *Port::findSenderForReceiverSocket(ReceiverSocket *socket) const
{
    SenderSocket *found = nullptr;
    if (socket)
        firstDeviceWithCard(m_devices, [&](const Card *card) {
            found =
                card->receiverSockets().contains(socket) ? matchOf(card->senderSockets(), socket) : nullptr;
            return found != nullptr;
        });
    return found;
}

} // namespace UserInterface
