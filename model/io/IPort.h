#pragma once

#include <QString>

#include <memory>

namespace OrvennaCore {
class IIODevice;
}

namespace Orvenna::Core {

// A port of the console's I/O: port type 0 internal, 1 local, 2 card slot.
class IPort
{
public:
    virtual ~IPort() = default;
    virtual QString name() const = 0;
    virtual int portType() const = 0;
    virtual quint16 number() const = 0;
    virtual int portDeviceType() const = 0;
    virtual int deviceCount() const = 0;
    // Null when the index is negative or too large.
    virtual std::shared_ptr<OrvennaCore::IIODevice> device(int index) const = 0;
};

} // namespace Orvenna::Core
