/*
 * Builds, from socket information alone, the tree of devices, cards and sockets a card-slot port
 * is expected to have. Each record finds or creates its device, then its card in that device, and
 * then adds a socket, so records that share a card end up in the same branch. The device list
 * grows with each call and is not cleared here.
 */
#include "io/ports/SessionHardwareProvider.h"

#include "io/ports/IIOHardwareFactory.h"

#include "model/io/HardwareCard.h"
#include "model/io/HardwareDevice.h"
#include "model/io/HardwareSocket.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/io/ISocketInfo.h"
#include "model/io/IWrexaPort.h"

#include <algorithm>

namespace Orvenna::Core {

SessionHardwareProvider::SessionHardwareProvider(std::shared_ptr<IIOHardwareFactory> hardwareFactory)
    : m_hardwareFactory(std::move(hardwareFactory))
{}

void SessionHardwareProvider::collectPortHardware(const IWrexaPort &port)
{
    for (const auto &socket : port.senderSockets()) {
        const auto info = socket->socketInfo().lock();
        // A record with device type 0 adds nothing, and neither does a socket whose info has
        // expired.
        if (info && info->deviceType() != 0)
            addSocketHardware(port, *info);
    }
    for (const auto &socket : port.receiverSockets()) {
        const auto info = socket->socketInfo().lock();
        if (info && info->deviceType() != 0)
            addSocketHardware(port, *info);
    }
}

const IWrexaCardHardwareProvider::HardwareList &SessionHardwareProvider::hardwareDevices() const
{
    return m_devices;
}

void SessionHardwareProvider::addSocketHardware(const IWrexaPort &port, const ISocketInfo &info)
{
    auto found = std::find_if(m_devices.begin(), m_devices.end(), [&](const auto &device) {
        // Type and number together identify a device: type 6 number 1 and type 6 number 2 become
        // two entries.
        return device->deviceType() == info.deviceType() && device->deviceNumber() == info.deviceNumber();
    });
    std::shared_ptr<HardwareDevice> device;
    if (found != m_devices.end()) {
        device = *found;
    } else {
        // The first record decides the port device type; later records for the same device leave
        // it alone.
        device = m_hardwareFactory->createEmptyDevice(info.portDeviceType(), info.deviceType(),
                                                      quint16(info.deviceNumber()));
        m_devices.push_back(device);
    }
    auto card = device->card(quint16(info.cardNumber())).lock();
    // The card is looked up by number alone, so its type also comes from the first record that
    // names it.
    if (!card) {
        card = m_hardwareFactory->createEmptyCard(port, *device, info.cardType(), quint16(info.cardNumber()));
        device->addCard(card);
    }
    card->addSocket(m_hardwareFactory->createSocket(info.socketHWNumber(), quint16(info.socketNumber()), 0,
                                                    info.socketType()));
}

} // namespace Orvenna::Core
