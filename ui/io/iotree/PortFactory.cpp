/*
 * Builds a port in two steps: the device model for the scanner's port first, then the port that
 * refers to it.
 */
#include "ui/io/iotree/PortFactory.h"

#include "ui/io/iotree/IIODeviceModelFactory.h"
#include "ui/io/iotree/Port.h"

#include "model/io/IPortScanner.h"

namespace UserInterface {

PortFactory::PortFactory(IIODeviceModelFactory *deviceModels, QObject *parent)
    : QObject(parent), m_deviceModels(deviceModels)
{}

Port *PortFactory::create(const std::shared_ptr<Orvenna::Core::IPortScanner> &scanner, QObject *parent)
{
    // A null scanner is passed on as a null port.
    IODeviceModel *devices = m_deviceModels->create(scanner ? scanner->port() : nullptr, parent);
    return new Port(scanner, devices, parent);
}

} // namespace UserInterface
