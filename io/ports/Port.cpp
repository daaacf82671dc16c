/*
 * Serves a fixed list of devices by index and reports a constant port device type, while type,
 * number and name are passed to the base class.
 */
#include "io/ports/Port.h"

#include "model/io/IIODevice.h"

namespace Orvenna::Core {

namespace {
constexpr int LocalIOPortDeviceType = 2;
} // namespace

Port::Port(int portType, quint16 number, QString name, Devices devices)
    : BasePort(portType, number, std::move(name)), m_devices(std::move(devices))
{}

int Port::portDeviceType() const
{
    return LocalIOPortDeviceType;
}

int Port::deviceCount() const
{
    return int(m_devices.size());
}

std::shared_ptr<OrvennaCore::IIODevice> Port::device(int index) const
{
    // An index out of range, negative ones included, gives null.
    if (index < 0 || index >= deviceCount())
        return nullptr;
    return m_devices[std::size_t(index)];
}

} // namespace Orvenna::Core
