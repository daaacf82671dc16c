/*
 * Assembles the whole I/O tree: the port model, the headphones, one updater for each port, and the
 * root that ties them together. The ports must come before the updaters, which are made from them.
 * The same parent is passed to every part, so the root model does not own the others.
 */
#include "ui/io/iotree/IOModelFactory.h"

#include "ui/io/iotree/IHeadphonesFactory.h"
#include "ui/io/iotree/IOModel.h"
#include "ui/io/iotree/IPortModelFactory.h"
#include "ui/io/iotree/PortModel.h"
#include "ui/io/iotree/PortUpdater.h"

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
