#pragma once

#include "ui/io/iotree/IIOModelFactory.h"

#include <QObject>

namespace UserInterface {

class IHeadphonesFactory;
class IIODeviceFactory;
class IPortModelFactory;

class IOModelFactory : public QObject, public IIOModelFactory
{
    Q_OBJECT

public:
    IOModelFactory(IPortModelFactory *ports, IHeadphonesFactory *headphones, IIODeviceFactory *devices,
                   QObject *parent = nullptr);

    // The port updaters are the model's siblings, under the same parent.
    IOModel *create(const PortScanners &scanners, QObject *parent) override;

private:
    IPortModelFactory *const m_ports;
    IHeadphonesFactory *const m_headphones;
    IIODeviceFactory *const m_devices;
};

} // namespace UserInterface
