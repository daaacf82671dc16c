/*
 * Wraps each core scanner in a Port, keeping the scanners' order as the row order, and passes the
 * caller's parent to ports and model alike.
 */
#include "ui/io/iotree/PortModelFactory.h"

#include "ui/io/iotree/PortFactory.h"
#include "ui/io/iotree/PortModel.h"

namespace UserInterface {

PortModelFactory::PortModelFactory(PortFactory *ports, QObject *parent) : QObject(parent), m_ports(ports) {}

PortModel *PortModelFactory::create(const PortScanners &scanners, QObject *parent)
{
    QList<Port *> ports;
    for (const auto &scanner : scanners)
        ports.append(m_ports->create(scanner, parent));
    return new PortModel(ports, parent);
}

} // namespace UserInterface
