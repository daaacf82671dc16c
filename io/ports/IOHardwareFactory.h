/*
 * Turns port, device, card and socket numbers into the shared objects that describe a port's
 * hardware. The create methods are const and return shared pointers, so the caller shares
 * ownership of what it receives. SessionHardwareProvider builds its tree with three of them: an
 * empty device first, then an empty card, then the socket.
 */
#pragma once

#include "io/ports/IIOHardwareFactory.h"

namespace Orvenna::Core {

class IOHardwareFactory : public IIOHardwareFactory
{
public:
    int version() const override;
    std::shared_ptr<HardwareDevice> createLocalIODevice() const override;
    std::shared_ptr<HardwareDevice> createLocalAesDevice() const override;
    std::shared_ptr<HardwareDevice> createOmblerMadiDevice() const override;
    std::shared_ptr<HardwareDevice> createWrexaDevice(quint16 portNumber, int portDeviceType, int deviceType,
                                                      int inputCount, int outputCount) const override;
    // Takes the device number as well, so calls are told apart by their argument count: six here,
    // five for the overload above.
    std::shared_ptr<HardwareDevice> createWrexaDevice(quint16 portNumber, int portDeviceType,
                                                      quint16 deviceNumber, int deviceType, int inputCount,
                                                      int outputCount) const override;
    std::shared_ptr<HardwareCard> createRackCard(quint16 portNumber, int portDeviceType, int deviceType,
                                                 quint16 deviceNumber, int cardType, quint16 cardNumber,
                                                 quint8 mode) const override;
    std::shared_ptr<HardwareDevice> createEmptyDevice(int portDeviceType, int deviceType,
                                                      quint16 deviceNumber) const override;
    // Needs the port and the device by reference, so both must exist before the card is made.
    std::shared_ptr<HardwareCard> createEmptyCard(const IPort &port, const HardwareDevice &device,
                                                  int cardType, quint16 cardNumber) const override;
    std::shared_ptr<HardwareSocket> createSocket(int hardwareNumber, quint16 socketNumber, quint8 mode,
                                                 int socketType) const override;
};

} // namespace Orvenna::Core
