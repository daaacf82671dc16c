/*
 * Holds the state of one card slot and announces changes to it as Qt signals. The sockets are
 * fixed, while the device list, the port device type and a weak link to the session change under
 * one mutex. The MADI and Tarnak modes are not stored here: they are read from and written to the
 * session field that belongs to this slot, so without a live session the getters return defaults.
 * Signals go out after the lock is released, because a directly connected slot may call a getter
 * that takes the same non-recursive mutex.
 */
#include "io/cardslots/WrexaPort.h"

#include "io/cardslots/IWrexaReceiverSocket.h"
#include "io/cardslots/IWrexaSenderSocket.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaCardController.h"

#include "model/io/HardwareDevice.h"
#include "model/io/IHardwareIODevice.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/records/ISessionData.h"

#include <algorithm>

namespace Orvenna::Core {

namespace {

// The first four are port device types, while TarnakCardType belongs to the separate card type
// numbering: a Tarnak card is 32 there, its port device type 16.
constexpr int MadiPortDeviceType = 3;
constexpr int MadiCat5PortDeviceType = 4;
constexpr int TarnakPortDeviceType = 16;
constexpr int Dante6496PortDeviceType = 17;
constexpr int TarnakCardType = 32;

// Types 3 and 4 both count as MADI; the 0 of a port with no type set does not.
bool isMadiPortDeviceType(int portDeviceType)
{
    return portDeviceType == MadiPortDeviceType || portDeviceType == MadiCat5PortDeviceType;
}

// Takes an int, so that a value outside the enum falls to the default and is logged as "Unknown".
const char *madiTransmitModeText(int mode)
{
    switch (mode) {
    case MadiAuto:
        return "Auto";
    case MadiQuennetControl:
        return "QuennetControl";
    case Madi48K:
        return "Madi48K";
    case Madi96kSmux:
        return "Madi96kSmux";
    case Madi96HighSpeed:
        return "Madi96HighSpeed";
    case MadiAutoSmux:
        return "Auto Smux";
    case MadiPassthrough:
        return "Passthrough";
    case MadiPassthrough96kSmux:
        return "Passthrough 96k Smux";
    default:
        return "Unknown";
    }
}

} // namespace

WrexaPort::WrexaPort(quint16 number, bool secondSlot, QString name,
                     OrvennaCore::SenderSocketList senderSockets,
                     OrvennaCore::ReceiverSocketList receiverSockets, std::shared_ptr<WrexaCard> card,
                     std::shared_ptr<WrexaCardController> cardController)
    : BasePort<IWrexaPort>(CardSlotPortType, number, std::move(name)), m_slotIndex(secondSlot ? 1 : 0),
      m_senderSockets(std::move(senderSockets)), m_receiverSockets(std::move(receiverSockets)),
      m_card(std::move(card)), m_cardController(std::move(cardController))
{
    // The card may be null, and then the port simply never hears of card changes.
    if (m_card)
        connect(m_card.get(), &IWrexaCardState::connectedCardChanged, this,
                &WrexaPort::onConnectedCardChanged);
}

// Returns a copy, so callers can loop over it and call into the devices without holding the lock.
// The shared pointers keep a device alive even if another thread removes it from the port
// meanwhile.
WrexaPort::DeviceList WrexaPort::devices() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices;
}

// Turns the weak link into a shared pointer that keeps the record alive for the length of the
// caller's work. It is null when no session was set or the session has gone.
std::shared_ptr<ISessionData> WrexaPort::session() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessionData.lock();
}

int WrexaPort::portDeviceType() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_portDeviceType;
}

int WrexaPort::deviceCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_devices.size());
}

std::shared_ptr<OrvennaCore::IIODevice> WrexaPort::device(int index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The range test shares the lock with the access, because the list may have shrunk since the
    // caller read deviceCount.
    if (index < 0 || index >= int(m_devices.size()))
        return nullptr;
    return m_devices[std::size_t(index)];
}

int WrexaPort::slotIndex() const
{
    return m_slotIndex;
}

// Slot index 0 reads the first port's field, 1 the second's. Without a session the answer is
// MadiAuto.
MadiTransmitMode WrexaPort::madiTransmitMode() const
{
    const auto record = session();
    if (!record)
        return MadiAuto;
    return MadiTransmitMode(m_slotIndex == 0 ? record->wrexaPort1MadiMode() : record->wrexaPort2MadiMode());
}

void WrexaPort::setMadiTransmitMode(MadiTransmitMode mode)
{
    // Relies on the order of the enum: with a rack connected, modes above MadiQuennetControl are
    // refused, while MadiQuennetControl itself passes, which the scanner needs when it forces that
    // mode.
    if (m_card && m_card->rackConnected() && mode > MadiQuennetControl) {
        m_card->logLine(3) << "MADI card has rack connected and the user tried to "
                           << "change the transmit mode to " << madiTransmitModeText(mode)
                           << " Ignoring the change...";
        return;
    }
    // Stops here when nothing would change, so setting the same mode twice sends no second signal
    // to the card.
    if (mode == madiTransmitMode())
        return;
    const auto record = session();
    if (!record)
        return;
    if (m_slotIndex == 0)
        record->setWrexaPort1MadiMode(mode);
    else
        record->setWrexaPort2MadiMode(mode);
    // The mode is read back from the session, so listeners get what the record holds.
    emit madiTransmitModeChanged(madiTransmitMode());
    emit connectedDeviceSupportedChanged();
}

// Looks up each device by number and type in the hardware list, then lets the device compare its
// own content with the entry found.
bool WrexaPort::conformsTo(const HardwareList &hardware) const
{
    const DeviceList current = devices();
    for (const auto &device : current) {
        const auto match = std::find_if(hardware.begin(), hardware.end(), [&](const auto &entry) {
            return entry && entry->deviceNumber() == device->number() &&
                   entry->deviceType() == device->deviceType();
        });
        if (match == hardware.end())
            return false;
        const auto hardwareDevice = std::dynamic_pointer_cast<OrvennaCore::IHardwareIODevice>(device);
        if (!hardwareDevice || !hardwareDevice->conformsTo(**match))
            return false;
    }
    // The loop proves that the port's devices exist in the hardware, not the reverse. With one
    // device and two hardware entries the loop passes and this comparison gives false; two empty
    // lists conform.
    return hardware.size() == current.size();
}

bool WrexaPort::hasSocketControlMode() const
{
    const int type = portDeviceType();
    if (isMadiPortDeviceType(type))
        return true;
    // The list is sorted by number, so this is the device with the lowest number, or null on an
    // empty port.
    const auto first = device(0);
    if (first && isRackDeviceType(first->deviceType()))
        return true;
    return type == Dante6496PortDeviceType;
}

// The first socket of a list stands for the whole list. A non-zero sender mode wins, otherwise the
// first receiver decides: sender 0 and receiver 1 give 1. With no sockets the mode is 0.
int WrexaPort::socketControlMode() const
{
    if (!m_senderSockets.empty() && m_senderSockets.front()->socketControlMode() != 0)
        return m_senderSockets.front()->socketControlMode();
    if (!m_receiverSockets.empty())
        return m_receiverSockets.front()->socketControlMode();
    return 0;
}

void WrexaPort::setSocketControlMode(int mode)
{
    if (hasSocketControlMode()) {
        for (const auto &socket : m_senderSockets) {
            // A socket that does not implement the card-slot interface is passed over, as the cast
            // gives null.
            if (auto *wrexaSocket = dynamic_cast<OrvennaCore::IWrexaSenderSocket *>(socket.get()))
                wrexaSocket->setSocketControlMode(mode);
        }
        for (const auto &socket : m_receiverSockets) {
            if (auto *wrexaSocket = dynamic_cast<OrvennaCore::IWrexaReceiverSocket *>(socket.get()))
                wrexaSocket->setSocketControlMode(mode);
        }
    }
    // Goes out even if the port has no control mode and nothing was written, so listeners should
    // read the mode again instead of assuming a change.
    emit socketControlModeChanged();
}

IWrexaCardState *WrexaPort::card() const
{
    return m_card.get();
}

WrexaCardController *WrexaPort::cardController() const
{
    return m_cardController.get();
}

WrexaTarnakCardOperationMode WrexaPort::wrexaTarnakCardOperationMode() const
{
    const auto record = session();
    if (!record)
        return TarnakCascade;
    return WrexaTarnakCardOperationMode(m_slotIndex == 0 ? record->wrexaTarnakPort1Mode()
                                                         : record->wrexaTarnakPort2Mode());
}

// Unlike the MADI setter, this does not compare with the current mode: writing the same value
// again still emits and so sends it to the card once more.
void WrexaPort::setWrexaTarnakCardOperationMode(WrexaTarnakCardOperationMode mode)
{
    const auto record = session();
    if (!record)
        return;
    if (m_slotIndex == 0)
        record->setWrexaTarnakPort1Mode(mode);
    else
        record->setWrexaTarnakPort2Mode(mode);
    emit wrexaTarnakCardOperationModeChanged(wrexaTarnakCardOperationMode());
}

const OrvennaCore::SenderSocketList &WrexaPort::senderSockets() const
{
    return m_senderSockets;
}

const OrvennaCore::ReceiverSocketList &WrexaPort::receiverSockets() const
{
    return m_receiverSockets;
}

// Asks the devices, not the port's own socket lists. Devices without the hardware interface count
// as not containing the socket.
bool WrexaPort::containsReceiverSocket(const std::shared_ptr<OrvennaCore::IReceiverSocket> &socket) const
{
    const DeviceList current = devices();
    return std::any_of(current.begin(), current.end(), [&](const auto &device) {
        const auto hardwareDevice = std::dynamic_pointer_cast<OrvennaCore::IHardwareIODevice>(device);
        return hardwareDevice && hardwareDevice->containsReceiverSocket(socket);
    });
}

bool WrexaPort::containsSenderSocket(const std::shared_ptr<OrvennaCore::ISenderSocket> &socket) const
{
    const DeviceList current = devices();
    return std::any_of(current.begin(), current.end(), [&](const auto &device) {
        const auto hardwareDevice = std::dynamic_pointer_cast<OrvennaCore::IHardwareIODevice>(device);
        return hardwareDevice && hardwareDevice->containsSenderSocket(socket);
    });
}

void WrexaPort::setPortDeviceType(int portDeviceType)
{
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Comparing and writing under one lock keeps two callers from both seeing the old type;
        // the flag carries the result out to the signals below.
        changed = m_portDeviceType != portDeviceType;
        m_portDeviceType = portDeviceType;
    }
    if (changed) {
        emit portDeviceTypeChanged();
        // hasSocketControlMode depends on the port device type, so its listeners must hear of a
        // change too.
        emit hasSocketControlModeChanged();
    }
    // The mode signals below are sent even when the type stayed the same, so the scanner passes
    // the mode to the card again.
    if (portDeviceType == TarnakPortDeviceType)
        emit wrexaTarnakCardOperationModeChanged(wrexaTarnakCardOperationMode());
    if (isMadiPortDeviceType(this->portDeviceType()))
        emit madiTransmitModeChanged(madiTransmitMode());
}

void WrexaPort::clearDevices()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_devices.clear();
    }
    // The sockets outlive the devices, so their routes have to be removed explicitly. The port
    // device type is left alone; callers that want it reset set it to 0 themselves.
    for (const auto &socket : m_receiverSockets)
        socket->clearRoute();
    for (const auto &socket : m_senderSockets)
        socket->clearAllRoutings();
    emit hasSocketControlModeChanged();
    emit deviceCountChanged();
}

// The device must not be null, since sorting and later lookups read its number.
void WrexaPort::addDevice(std::shared_ptr<OrvennaCore::IIODevice> device)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_devices.push_back(std::move(device));
        // Keeps the list ascending by number, so adding 1 to {2, 3} gives {1, 2, 3} and index 0 is
        // the lowest number. Indexes held by callers may shift.
        std::sort(m_devices.begin(), m_devices.end(),
                  [](const auto &left, const auto &right) { return left->number() < right->number(); });
    }
    emitDeviceListChanged();
}

void WrexaPort::removeDeviceAt(int index)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An index outside the list returns before the signals, as nothing changed.
        if (index < 0 || index >= int(m_devices.size()))
            return;
        m_devices.erase(m_devices.begin() + index);
    }
    emitDeviceListChanged();
}

void WrexaPort::removeDevice(int deviceType, quint16 deviceNumber)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = std::find_if(m_devices.begin(), m_devices.end(), [&](const auto &device) {
            return device->deviceType() == deviceType && device->number() == deviceNumber;
        });
        if (found == m_devices.end())
            return;
        m_devices.erase(found);
    }
    emitDeviceListChanged();
}

// An index out of range gives an empty weak pointer, whose lock() yields null.
std::weak_ptr<OrvennaCore::IIODevice> WrexaPort::weakDevice(int index) const
{
    return device(index);
}

bool WrexaPort::hasDevice(int deviceType, quint16 deviceNumber) const
{
    const DeviceList current = devices();
    return std::any_of(current.begin(), current.end(), [&](const auto &device) {
        return device->deviceType() == deviceType && device->number() == deviceNumber;
    });
}

// Searches by hardware number, not by position in the list. No lock is needed, because the socket
// lists are const after construction.
std::shared_ptr<OrvennaCore::ISenderSocket> WrexaPort::senderSocket(int hardwareNumber) const
{
    const auto found = std::find_if(m_senderSockets.begin(), m_senderSockets.end(), [&](const auto &socket) {
        return socket->hardwareNumber() == hardwareNumber;
    });
    return found == m_senderSockets.end() ? nullptr : *found;
}

std::shared_ptr<OrvennaCore::IReceiverSocket> WrexaPort::receiverSocket(int hardwareNumber) const
{
    const auto found =
        std::find_if(m_receiverSockets.begin(), m_receiverSockets.end(),
                     [&](const auto &socket) { return socket->hardwareNumber() == hardwareNumber; });
    return found == m_receiverSockets.end() ? nullptr : *found;
}

// Called by the scanner after a conform. It compares nothing, so the signals also go out when the
// conform left the port as it was.
void WrexaPort::notifyHardwareConformed()
{
    emit deviceCountChanged();
    emit portHardwareConformed();
    emit conformsToCurrentHardwareChanged();
}

void WrexaPort::notifySocketControlModeChanged()
{
    emit socketControlModeChanged();
}

// Both modes live in the session, so a new session may change them without a setter being called.
// With a null session they are announced as TarnakCascade and MadiAuto.
void WrexaPort::setSessionData(const std::shared_ptr<ISessionData> &sessionData)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sessionData = sessionData;
    }
    emit wrexaTarnakCardOperationModeChanged(wrexaTarnakCardOperationMode());
    emit madiTransmitModeChanged(madiTransmitMode());
}

WrexaPortSignals *WrexaPort::signalSource() const
{
    // Connecting needs a non-const sender, while the interface offers this getter as const. The
    // pointer is the port itself and is not owned by the caller.
    return const_cast<WrexaPort *>(this);
}

// Announces the stored modes again, so that a newly connected card can be given the mode the
// session already holds.
void WrexaPort::onConnectedCardChanged()
{
    if (m_card && m_card->cardType() == TarnakCardType)
        emit wrexaTarnakCardOperationModeChanged(wrexaTarnakCardOperationMode());
    if (isMadiPortDeviceType(portDeviceType()))
        emit madiTransmitModeChanged(madiTransmitMode());
    emit hasSocketControlModeChanged();
}

void WrexaPort::emitDeviceListChanged()
{
    emit deviceCountChanged();
    // The first device can decide hasSocketControlMode, so a change of the list may change that
    // answer as well.
    emit hasSocketControlModeChanged();
}

} // namespace Orvenna::Core
