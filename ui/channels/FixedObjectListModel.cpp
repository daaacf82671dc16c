/*
 * Exposes an unchanging list of objects as a flat model, with objectAt as the one place where the
 * range is checked.
 */
#include "ui/channels/FixedObjectListModel.h"

namespace UserInterface {

FixedObjectListModel::FixedObjectListModel(QList<QObject *> objects, QObject *parent)
    : QAbstractListModel(parent), m_objects(std::move(objects))
{}

QObject *FixedObjectListModel::objectAt(int index) const
{
    return index >= 0 && index < m_objects.size() ? m_objects.at(index) : nullptr;
}

int FixedObjectListModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent reports 0.
    return parent.isValid() ? 0 : m_objects.size();
}

QVariant FixedObjectListModel::data(const QModelIndex &index, int role) const
{
    QObject *object = index.isValid() ? objectAt(index.row()) : nullptr;
    // A bad row or another role gives an empty variant.
    if (!object || role != ModelDataRole)
        return {};
    // The variant carries only the pointer, so it does not keep the object alive.
    return QVariant::fromValue(object);
}

QHash<int, QByteArray> FixedObjectListModel::roleNames() const
{
    return {{ModelDataRole, "modelData"}};
}

} // namespace UserInterface
