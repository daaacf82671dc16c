#pragma once

#include <memory>

class QObject;

namespace OrvennaCore {
class IIODevice;
}

namespace UserInterface {

class IIODevice;

class IIODeviceFactory
{
public:
    virtual ~IIODeviceFactory() = default;

    // The device's card model is made with the same parent, beside the device.
    virtual IIODevice *create(std::weak_ptr<OrvennaCore::IIODevice> device, QObject *parent) = 0;
};

} // namespace UserInterface
