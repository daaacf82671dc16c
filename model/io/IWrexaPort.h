/*
 * Extends the plain port interface with what a card slot needs: changing its device list, looking
 * up its sockets, and reading and setting the slot's modes. The class is no QObject and so has no
 * signals of its own; observers connect to the object that signalSource() returns. Devices can be
 * reached by index or by the pair of type and number, sockets as whole lists or by hardware
 * number.
 */
#pragma once

#include "model/io/ICard.h"
#include "model/io/IPort.h"
#include "model/io/WrexaCardModes.h"

#include <memory>
#include <vector>

namespace Orvenna::Core {

// Used here only through pointers, references and smart pointers, so declarations are enough; code
// that calls into these types needs their headers.
class HardwareDevice;
class ISessionData;
class IWrexaCardState;
class WrexaCardController;
class WrexaPortSignals;

// The port of a card slot: its sockets, the devices of the hardware attached to it, its card and the
// slot's stored settings. Port device types: 3 Madi, 4 MadiCat5, 14 Automixer, 16 Tarnak, 17 Dante6496 …
class IWrexaPort : public IPort
{
public:
    using HardwareList = std::vector<std::shared_ptr<HardwareDevice>>;

    virtual int slotIndex() const = 0;
    virtual MadiTransmitMode madiTransmitMode() const = 0;
    virtual void setMadiTransmitMode(MadiTransmitMode mode) = 0;
    virtual bool conformsTo(const HardwareList &hardware) const = 0;
    virtual bool hasSocketControlMode() const = 0;
    // 0 Full, 1 ReadOnly.
    virtual int socketControlMode() const = 0;
    virtual void setSocketControlMode(int mode) = 0;
    // A raw pointer that keeps nothing alive, unlike the shared_ptr that the slot's scanner
    // returns for its card state.
    virtual IWrexaCardState *card() const = 0;
    virtual WrexaCardController *cardController() const = 0;
    virtual WrexaTarnakCardOperationMode wrexaTarnakCardOperationMode() const = 0;
    virtual void setWrexaTarnakCardOperationMode(WrexaTarnakCardOperationMode mode) = 0;
    virtual const OrvennaCore::SenderSocketList &senderSockets() const = 0;
    virtual const OrvennaCore::ReceiverSocketList &receiverSockets() const = 0;
    virtual bool
    containsReceiverSocket(const std::shared_ptr<OrvennaCore::IReceiverSocket> &socket) const = 0;
    virtual bool containsSenderSocket(const std::shared_ptr<OrvennaCore::ISenderSocket> &socket) const = 0;
    virtual void setPortDeviceType(int portDeviceType) = 0;
    virtual void clearDevices() = 0;
    virtual void addDevice(std::shared_ptr<OrvennaCore::IIODevice> device) = 0;
    virtual void removeDeviceAt(int index) = 0;
    virtual void removeDevice(int deviceType, quint16 deviceNumber) = 0;
    // The weak counterpart of device(): lock it and test the result before each use, as it does
    // not keep the device alive.
    virtual std::weak_ptr<OrvennaCore::IIODevice> weakDevice(int index) const = 0;
    virtual bool hasDevice(int deviceType, quint16 deviceNumber) const = 0;
    virtual std::shared_ptr<OrvennaCore::ISenderSocket> senderSocket(int hardwareNumber) const = 0;
    virtual std::shared_ptr<OrvennaCore::IReceiverSocket> receiverSocket(int hardwareNumber) const = 0;
    virtual void notifyHardwareConformed() = 0;
    virtual void notifySocketControlModeChanged() = 0;
    // Kept weakly.
    virtual void setSessionData(const std::shared_ptr<ISessionData> &sessionData) = 0;
    // The object that emits the port's signals.
    virtual WrexaPortSignals *signalSource() const = 0;
};

} // namespace Orvenna::Core
