#include "PortFactory.h"

#include "IIODeviceModelFactory.h"
#include "Port.h"

#include "model/IPortScanner.h"

namespace UserInterface {

PortFactory::PortFactory(IIODeviceModelFactory *deviceModels, QObject *parent)
    : QObject(parent), m_deviceModels(deviceModels)
{}

Port *PortFactory::create(const std::shared_ptr<Orvenna::Core::IPortScanner> &scanner, QObject *parent)
{
    IODeviceModel *devices = m_deviceModels->create(scanner ? scanner->port() : nullptr, parent);
    return new Port(scanner, devices, parent);
}

} // namespace UserInterface
