/*
 * Declares a port that cannot change after construction: its members are const and it has no
 * setters.
 */
#pragma once

#include "model/IPort.h"

#include <vector>

namespace Orvenna::Core {

// A local port: its devices as the local factories made them.
class Port : public IPort
{
public:
    using Devices = std::vector<std::shared_ptr<OrvennaCore::IIODevice>>;

    Port(int portType, quint16 number, QString name, Devices devices);

    QString name() const override;
    int portType() const override;
    quint16 number() const override;
    int portDeviceType() const override;
    int deviceCount() const override;
    std::shared_ptr<OrvennaCore::IIODevice> device(int index) const override;

private:
    const int m_portType;
    const quint16 m_number;
    const QString m_name;
    // The list is fixed, but the devices are shared and can still change through their pointers.
    const Devices m_devices;
};

} // namespace Orvenna::Core
