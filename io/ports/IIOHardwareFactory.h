/*
 * Declares the calls that produce hardware devices, cards and sockets as shared objects. The local
 * calls need no arguments because their layouts are fixed, while the card-slot calls take the
 * port, type and counts from the caller. A rack is built in two steps: create its device, then
 * create a rack card for each place and add it to the device. The results are descriptions that
 * model devices and cards are compared with in their conformsTo().
 */
#pragma once

#include <QtGlobal>

#include <memory>

namespace Orvenna::Core {

class HardwareCard;
class HardwareDevice;
class HardwareSocket;
class IPort;

// Builds hardware descriptions: the console's fixed local trees, and what a card slot holds.
class IIOHardwareFactory
{
public:
    virtual ~IIOHardwareFactory() = default;

    virtual int version() const = 0;
    // The three local trees have the device numbers 1, 2 and 3 in the order declared here.
    virtual std::shared_ptr<HardwareDevice> createLocalIODevice() const = 0;
    virtual std::shared_ptr<HardwareDevice> createLocalAesDevice() const = 0;
    virtual std::shared_ptr<HardwareDevice> createOmblerMadiDevice() const = 0;
    // Device number 1.
    virtual std::shared_ptr<HardwareDevice> createWrexaDevice(quint16 portNumber, int portDeviceType,
                                                              int deviceType, int inputCount,
                                                              int outputCount) const = 0;
    // A device type without a layout becomes 24, without cards.
    virtual std::shared_ptr<HardwareDevice> createWrexaDevice(quint16 portNumber, int portDeviceType,
                                                              quint16 deviceNumber, int deviceType,
                                                              int inputCount, int outputCount) const = 0;
    // An unknown card type becomes 0, without sockets.
    virtual std::shared_ptr<HardwareCard> createRackCard(quint16 portNumber, int portDeviceType,
                                                         int deviceType, quint16 deviceNumber, int cardType,
                                                         quint16 cardNumber, quint8 mode) const = 0;
    // Keeps the given device type even if it has no layout, unlike createWrexaDevice().
    virtual std::shared_ptr<HardwareDevice> createEmptyDevice(int portDeviceType, int deviceType,
                                                              quint16 deviceNumber) const = 0;
    // Takes the port's type and number and the device's types and number, so the card carries the
    // address of the place it belongs to, but has no sockets.
    virtual std::shared_ptr<HardwareCard> createEmptyCard(const IPort &port, const HardwareDevice &device,
                                                          int cardType, quint16 cardNumber) const = 0;
    virtual std::shared_ptr<HardwareSocket> createSocket(int hardwareNumber, quint16 socketNumber,
                                                         quint8 mode, int socketType) const = 0;
};

} // namespace Orvenna::Core
