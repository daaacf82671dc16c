/*
 * Wraps a port's core devices in UI devices and puts them into one list model. It filters by the
 * raw core type, creates devices and model under the same parent, and hides the matrix only once
 * the model exists, since the model's constructor takes every device it is given as visible.
 */
#include "ui/io/iotree/IODeviceModelFactory.h"

#include "ui/io/iotree/IIODevice.h"
#include "ui/io/iotree/IIODeviceFactory.h"
#include "ui/io/iotree/IODeviceModel.h"

#include "model/io/IIODevice.h"
#include "model/io/IPort.h"

namespace UserInterface {

IODeviceModelFactory::IODeviceModelFactory(IIODeviceFactory *devices, QObject *parent)
    : QObject(parent), m_devices(devices)
{}

IODeviceModel *IODeviceModelFactory::create(const std::shared_ptr<Orvenna::Core::IPort> &port,
                                            QObject *parent)
{
    QList<IIODevice *> devices;
    QList<IIODevice *> matrices;
    // A null port gives an empty model, not a null one.
    const int count = port ? port->deviceCount() : 0;
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<OrvennaCore::IIODevice> core = port->device(i);
        if (!core)
            continue;
        const int type = core->deviceType();
        if (type == DeviceTypeClass::None || type == DeviceTypeClass::Insert ||
            type == DeviceTypeClass::SideChain)
            continue;
        IIODevice *device = m_devices->create(core, parent);
        devices.append(device);
        if (type == DeviceTypeClass::Matrix)
            matrices.append(device);
    }
    auto *model = new IODeviceModel(devices, parent);
    // Core devices LocalIO, Insert and Matrix give two UI devices, of which LocalIO stays as a row
    // and Matrix is hidden.
    for (IIODevice *matrix : qAsConst(matrices))
        model->setDeviceHidden(matrix, true);
    return model;
}

} // namespace UserInterface
