/*
 * Interface for building the device model of one port, so that callers depend on no concrete
 * factory class.
 */
#pragma once

#include <memory>

class QObject;

namespace Orvenna::Core {
class IPort;
}

namespace UserInterface {

class IODeviceModel;

class IIODeviceModelFactory
{
public:
    virtual ~IIODeviceModelFactory() = default;

    virtual IODeviceModel *create(const std::shared_ptr<Orvenna::Core::IPort> &port, QObject *parent) = 0;
};

} // namespace UserInterface
