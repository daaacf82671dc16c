/*
 * Factory for single ports; it stores the device model factory without owning it and needs it
 * alive for each create() call.
 */
#pragma once

#include <QObject>

#include <memory>

namespace Orvenna::Core {
class IPortScanner;
}

namespace UserInterface {

class IIODeviceModelFactory;
class Port;

class PortFactory : public QObject
{
    Q_OBJECT

public:
    explicit PortFactory(IIODeviceModelFactory *deviceModels, QObject *parent = nullptr);

    Port *create(const std::shared_ptr<Orvenna::Core::IPortScanner> &scanner, QObject *parent);

private:
    IIODeviceModelFactory *const m_deviceModels;
};

} // namespace UserInterface
