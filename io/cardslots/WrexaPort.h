/*
 * Declares the port that the scanner fills with devices and that other code queries through
 * IWrexaPort. The signal base comes first in the inheritance list, as Qt's moc requires of the
 * QObject branch, and BasePort adds the port interface. Queries over the whole device list go
 * through devices() and the stored modes through session(), which hold the mutex just long enough
 * to copy a pointer or the list.
 */
#pragma once

#include "io/ports/BasePort.h"

#include "model/io/IWrexaPort.h"
#include "model/io/WrexaPortSignals.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Orvenna::Core {

class WrexaCard;

// The port of one card slot. Its sockets never change; its devices and port device type follow the
// conforms, which run on the engine thread while the user interface reads them, so both are kept under
// one lock: readers get copies and signals go out after the lock is released.
class WrexaPort : public WrexaPortSignals, public BasePort<IWrexaPort>
{
    Q_OBJECT
public:
    // Handed to BasePort as the port type; the factories for cards and devices use the same value.
    static constexpr int CardSlotPortType = 2;

    WrexaPort(quint16 number, bool secondSlot, QString name, OrvennaCore::SenderSocketList senderSockets,
              OrvennaCore::ReceiverSocketList receiverSockets, std::shared_ptr<WrexaCard> card,
              std::shared_ptr<WrexaCardController> cardController);

    int portDeviceType() const override;
    int deviceCount() const override;
    // Null for an index out of range. The count can change between two calls, so check the result
    // instead of trusting an earlier deviceCount.
    std::shared_ptr<OrvennaCore::IIODevice> device(int index) const override;

    int slotIndex() const override;
    MadiTransmitMode madiTransmitMode() const override;
    // Takes effect only with a live session; without one it returns with no signal.
    void setMadiTransmitMode(MadiTransmitMode mode) override;
    bool conformsTo(const HardwareList &hardware) const override;
    bool hasSocketControlMode() const override;
    int socketControlMode() const override;
    void setSocketControlMode(int mode) override;
    IWrexaCardState *card() const override;
    WrexaCardController *cardController() const override;
    WrexaTarnakCardOperationMode wrexaTarnakCardOperationMode() const override;
    void setWrexaTarnakCardOperationMode(WrexaTarnakCardOperationMode mode) override;
    const OrvennaCore::SenderSocketList &senderSockets() const override;
    const OrvennaCore::ReceiverSocketList &receiverSockets() const override;
    bool containsReceiverSocket(const std::shared_ptr<OrvennaCore::IReceiverSocket> &socket) const override;
    bool containsSenderSocket(const std::shared_ptr<OrvennaCore::ISenderSocket> &socket) const override;
    void setPortDeviceType(int portDeviceType) override;
    void clearDevices() override;
    void addDevice(std::shared_ptr<OrvennaCore::IIODevice> device) override;
    void removeDeviceAt(int index) override;
    void removeDevice(int deviceType, quint16 deviceNumber) override;
    std::weak_ptr<OrvennaCore::IIODevice> weakDevice(int index) const override;
    bool hasDevice(int deviceType, quint16 deviceNumber) const override;
    std::shared_ptr<OrvennaCore::ISenderSocket> senderSocket(int hardwareNumber) const override;
    std::shared_ptr<OrvennaCore::IReceiverSocket> receiverSocket(int hardwareNumber) const override;
    void notifyHardwareConformed() override;
    void notifySocketControlModeChanged() override;
    void setSessionData(const std::shared_ptr<ISessionData> &sessionData) override;
    WrexaPortSignals *signalSource() const override;

public slots:
    void onConnectedCardChanged();

private:
    using DeviceList = std::vector<std::shared_ptr<OrvennaCore::IIODevice>>;

    DeviceList devices() const;
    std::shared_ptr<ISessionData> session() const;
    // Must be called without the lock held, since slots may call the getters directly.
    void emitDeviceListChanged();

    // 0 for the first slot, 1 for the second; it selects the session field for both modes.
    const int m_slotIndex;
    const OrvennaCore::SenderSocketList m_senderSockets;
    const OrvennaCore::ReceiverSocketList m_receiverSockets;
    // May be null, so test it before use.
    const std::shared_ptr<WrexaCard> m_card;
    const std::shared_ptr<WrexaCardController> m_cardController;

    // Guards the three members below. It is mutable so that const getters can lock it, and not
    // recursive, so a method holding it must not call another one that locks.
    mutable std::mutex m_mutex;
    int m_portDeviceType = 0;
    DeviceList m_devices;
    // Weak, so the port does not keep a closed session alive.
    std::weak_ptr<ISessionData> m_sessionData;
};

} // namespace Orvenna::Core
