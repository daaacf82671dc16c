/*
 * Groups the console's internal sockets under a fixed set of devices. A socket arrives with its
 * kind, the kind is mapped to a device type, and the first device of that type takes the socket.
 * The mapping and the constructor's list of types must agree: a type that is mapped but has no
 * device would make its sockets vanish without an error.
 */
#include "io/ports/InternalPort.h"

#include "io/ports/InternalIODevice.h"

namespace Orvenna::Core {

namespace {

// The device type that holds the internal sockets of each kind.
int deviceTypeForKind(int socketKind)
{
    switch (socketKind) {
    case 0:
    case 1:
        return 3;
    case 2:
    case 3:
    case 12:
        return 4;
    case 4:
        return 5;
    case 5:
        return 2;
    case 6:
        return 7;
    case 9:
        return 8;
    case 10:
        return 9;
    // Unlisted kinds, such as 7, 8 or 11, share type 0, which has a device of its own.
    default:
        return 0;
    }
}

} // namespace

InternalPort::InternalPort()
{
    // The position gives the device number, so type 3 becomes device 0, type 2 device 1 and type 0
    // device 7; reordering the list would renumber the devices.
    const int deviceTypes[] = {3, 2, 4, 5, 7, 8, 9, 0};
    quint16 number = 0;
    for (const int type : deviceTypes)
        m_devices.push_back(std::make_shared<OrvennaCore::InternalIODevice>(number++, type));
}

QString InternalPort::name() const
{
    return QStringLiteral("Internal");
}

int InternalPort::portType() const
{
    return 0;
}

quint16 InternalPort::number() const
{
    return 1;
}

int InternalPort::portDeviceType() const
{
    return 1;
}

int InternalPort::deviceCount() const
{
    return int(m_devices.size());
}

std::shared_ptr<OrvennaCore::IIODevice> InternalPort::device(int index) const
{
    if (index < 0 || index >= deviceCount())
        return nullptr;
    return m_devices[std::size_t(index)];
}

OrvennaCore::InternalIODevice *InternalPort::deviceForKind(int socketKind) const
{
    const int type = deviceTypeForKind(socketKind);
    for (const auto &device : m_devices) {
        if (device->deviceType() == type)
            return device.get();
    }
    // Not reached while every mapped type is in the constructor's list.
    return nullptr;
}

void InternalPort::addReceiverSocket(int socketKind,
                                     const std::shared_ptr<OrvennaCore::IReceiverSocket> &socket)
{
    if (auto *device = deviceForKind(socketKind))
        device->addReceiverSocket(socket);
}

void InternalPort::addSenderSocket(int socketKind, const std::shared_ptr<OrvennaCore::ISenderSocket> &socket)
{
    if (auto *device = deviceForKind(socketKind))
        device->addSenderSocket(socket);
}

} // namespace Orvenna::Core
