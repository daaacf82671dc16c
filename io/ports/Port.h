#pragma once

#include "io/ports/BasePort.h"

#include "model/io/IPort.h"

#include <vector>

namespace Orvenna::Core {

// A local port: its devices as the local factories made them.
class Port : public BasePort<IPort>
{
public:
    using Devices = std::vector<std::shared_ptr<OrvennaCore::IIODevice>>;

    Port(int portType, quint16 number, QString name, Devices devices);

    int portDeviceType() const override;
    int deviceCount() const override;
    std::shared_ptr<OrvennaCore::IIODevice> device(int index) const override;

private:
    const Devices m_devices;
};

} // namespace Orvenna::Core
