#include "IOModelFactory.h"

#include "IHeadphonesFactory.h"
#include "IOModel.h"
#include "IPortModelFactory.h"
#include "PortModel.h"
#include "PortUpdater.h"

namespace UserInterface {

IOModelFactory::IOModelFactory(IPortModelFactory *ports, IHeadphonesFactory *headphones,
                               IIODeviceFactory *devices, QObject *parent)
    : QObject(parent), m_ports(ports), m_headphones(headphones), m_devices(devices)
{}

IOModel *IOModelFactory::create(const PortScanners &scanners, QObject *parent)
{
    PortModel *ports = m_ports->create(scanners, parent);
    Headphones *headphones = m_headphones->create(parent);
    QList<PortUpdater *> updaters;
    for (Port *port : ports->objects())
        updaters.append(new PortUpdater(port, m_devices, parent));
    return new IOModel(ports, headphones, updaters, parent);
}

} // namespace UserInterface
