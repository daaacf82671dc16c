/*
 * Declares three small factories, one for each level of a local port: the port, its devices and
 * their cards. Each takes the configuration of its own level and returns a shared object, so a
 * level can be replaced separately.
 */
#pragma once

#include "model/io/PortConfiguration.h"

#include <memory>

namespace OrvennaCore {
class Card;
class IODevice;
} // namespace OrvennaCore

namespace Orvenna::Core {

class Port;

class ILocalPortFactory
{
public:
    virtual ~ILocalPortFactory() = default;
    virtual std::shared_ptr<Port> createPort(const PortConfiguration &configuration) = 0;
};

class ILocalIODeviceFactory
{
public:
    virtual ~ILocalIODeviceFactory() = default;
    virtual std::shared_ptr<OrvennaCore::IODevice> createDevice(const DeviceConfiguration &configuration) = 0;
};

class ILocalCardFactory
{
public:
    virtual ~ILocalCardFactory() = default;
    virtual std::shared_ptr<OrvennaCore::Card> createCard(const CardConfiguration &configuration) = 0;
};

} // namespace Orvenna::Core
