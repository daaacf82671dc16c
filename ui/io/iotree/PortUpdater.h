#pragma once

#include <QObject>
#include <QPointer>

namespace UserInterface {

class IIODeviceFactory;
class Port;

// Rebuilds a port's device list whenever the hardware behind the port changes. Every core device is
// kept, whatever its type.
class PortUpdater : public QObject
{
    Q_OBJECT

public:
    PortUpdater(Port *port, IIODeviceFactory *devices, QObject *parent);

    Port *port() const { return m_port; }

private:
    void rebuild();

    const QPointer<Port> m_port;
    IIODeviceFactory *const m_devices;
};

} // namespace UserInterface
