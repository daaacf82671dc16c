/*
 * Answers queries about a port from values fixed at construction, with no scanning or updating.
 */
#include "Port.h"

#include "model/IIODevice.h"

namespace Orvenna::Core {

Port::Port(int portType, quint16 number, QString name, Devices devices)
    : m_portType(portType), m_number(number), m_name(std::move(name)), m_devices(std::move(devices))
{}

QString Port::name() const
{
    return m_name;
}

int Port::portType() const
{
    return m_portType;
}

quint16 Port::number() const
{
    return m_number;
}

int Port::portDeviceType() const
{
    // The same for each Port, whatever its port type.
    return 2;
}

int Port::deviceCount() const
{
    return int(m_devices.size());
}

std::shared_ptr<OrvennaCore::IIODevice> Port::device(int index) const
{
    // A bad index yields null, and ruling out negatives first keeps the cast below from producing
    // a huge index.
    if (index < 0 || index >= deviceCount())
        return nullptr;
    return m_devices[std::size_t(index)];
}

} // namespace Orvenna::Core
