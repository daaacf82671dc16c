/*
 * Keeps a port's devices as a flat list model with one row per visible device. Hiding a device
 * moves it to a side list, and a reset swaps the visible list for a new one; both tell attached
 * views through the model's begin and end calls and then emit countChanged.
 */
#include "ui/io/iotree/IODeviceModel.h"

#include "ui/io/iotree/IIODevice.h"

namespace UserInterface {

IODeviceModel::IODeviceModel(QList<IIODevice *> devices, QObject *parent)
    : QAbstractListModel(parent), m_visible(std::move(devices))
{}

bool IODeviceModel::haveInputs() const
{
    for (const IIODevice *device : m_visible) {
        if (device->hasCardsWithSenderSockets())
            return true;
    }
    return false;
}

bool IODeviceModel::haveOutputs() const
{
    for (const IIODevice *device : m_visible) {
        if (device->hasCardsWithReceiverSockets())
            return true;
    }
    return false;
}

IIODevice *IODeviceModel::deviceAt(int index) const
{
    return index >= 0 && index < m_visible.size() ? m_visible.at(index) : nullptr;
}

void IODeviceModel::setDeviceHidden(IIODevice *device, bool hidden)
{
    if (!device)
        return;
    if (hidden) {
        // Without this check a device that is already hidden would be added to m_hidden twice.
        if (!m_visible.contains(device))
            return;
        for (int row = m_visible.lastIndexOf(device); row >= 0; row = m_visible.lastIndexOf(device)) {
            beginRemoveRows(QModelIndex(), row, row);
            m_visible.removeAt(row);
            endRemoveRows();
        }
        m_hidden.append(device);
    } else {
        // A device shown again returns at the end, not at its old row: hiding B in A, B, C and
        // showing it again gives A, C, B.
        m_hidden.removeAll(device);
        beginInsertRows(QModelIndex(), m_visible.size(), m_visible.size());
        m_visible.append(device);
        endInsertRows();
    }
    emit countChanged(count());
}

// The new list must share no device with the old one, since the devices visible until now are
// scheduled for deletion; m_hidden is left alone.
void IODeviceModel::resetDevices(const QList<IIODevice *> &devices)
{
    beginResetModel();
    for (IIODevice *device : qAsConst(m_visible))
        device->deleteLater();
    m_visible = devices;
    endResetModel();
    // Sent even when the count is unchanged, since haveInputs and haveOutputs share this notify
    // signal.
    emit countChanged(count());
    emit devicesUpdated();
}

int IODeviceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_visible.size();
}

QVariant IODeviceModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        role != DeviceRole)
        return QVariant();
    return QVariant::fromValue(m_visible.at(index.row()));
}

QHash<int, QByteArray> IODeviceModel::roleNames() const
{
    return {{DeviceRole, QByteArrayLiteral("device")}};
}

} // namespace UserInterface
