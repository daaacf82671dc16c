/*
 * Rereads the devices behind a port on each portContentsChanged and hands the new wrappers to the
 * port's device model in one reset.
 */
#include "ui/io/iotree/PortUpdater.h"

#include "ui/io/iotree/IIODeviceFactory.h"
#include "ui/io/iotree/IODeviceModel.h"
#include "ui/io/iotree/Port.h"

#include "model/io/IIODevice.h"
#include "model/io/IPort.h"

namespace UserInterface {

PortUpdater::PortUpdater(Port *port, IIODeviceFactory *devices, QObject *parent)
    : QObject(parent), m_port(port), m_devices(devices)
{
    connect(port, &Port::portContentsChanged, this, &PortUpdater::rebuild);
}

void PortUpdater::rebuild()
{
    if (!m_port)
        return;
    const auto core = m_port->corePort();
    IODeviceModel *model = m_port->devices();
    QList<IIODevice *> devices;
    // A null core port counts as zero devices, so the list is emptied instead of keeping old
    // entries.
    const int count = core ? core->deviceCount() : 0;
    for (int i = 0; i < count; ++i)
        devices.append(m_devices->create(core->device(i), model));
    model->resetDevices(devices);
}

} // namespace UserInterface
