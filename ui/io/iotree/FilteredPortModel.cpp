/*
 * Shows QML the ports of a PortModel that have one chosen type. Changing the source or the filter
 * updates the rows, and the row signals of the proxy drive the count. Filter changes made before
 * the QML component is complete are stored, and completion then filters once.
 */
#include "ui/io/iotree/FilteredPortModel.h"

#include "ui/io/iotree/PortModel.h"

namespace UserInterface {

FilteredPortModel::FilteredPortModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    // Qt's filtering reports its changes as rows, not as a layout change: every kind counts.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &FilteredPortModel::countChanged);
    // Setting a new source model resets the proxy, so the count is announced on that path too.
    connect(this, &QAbstractItemModel::modelReset, this, &FilteredPortModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &FilteredPortModel::countChanged);
}

PortModel *FilteredPortModel::portModel() const
{
    return qobject_cast<PortModel *>(sourceModel());
}

void FilteredPortModel::setPortModel(PortModel *model)
{
    if (model == sourceModel())
        return;
    setSourceModel(model);
    emit sourceChanged();
}

void FilteredPortModel::setPortTypeFilter(PortTypeFilter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    // The new filter must already be stored, since the filtering reads it. The change signal comes
    // last, so handlers find the rows already updated.
    if (m_completed)
        filterAgain();
    emit portTypeFilterChanged();
}

void FilteredPortModel::componentComplete()
{
    m_completed = true;
    filterAgain();
}

// The invalidation runs synchronously, so Filtering is seen just by handlers that run while the
// rows change.
void FilteredPortModel::filterAgain()
{
    setStatus(Filtering);
    invalidateFilter();
    setStatus(Ready);
}

void FilteredPortModel::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

Port *FilteredPortModel::itemAt(int index) const
{
    const PortModel *ports = portModel();
    if (!ports)
        return nullptr;
    // Translates a filtered row into a source row. With port types 1, 0, 1, 2 and the filter
    // PortLocal, index 1 leads to source row 2. An index out of range maps to an invalid one and
    // gives null.
    const QModelIndex source = mapToSource(this->index(index, 0));
    return source.isValid() ? ports->portAt(source.row()) : nullptr;
}

bool FilteredPortModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const PortModel *ports = portModel();
    const Port *port = ports ? ports->portAt(sourceRow) : nullptr;
    // The two enums are compared by number, so their values must stay in step. PortNone rejects
    // every port, whatever its type number.
    return port && m_filter != PortNone && int(port->portType()) == int(m_filter);
}

} // namespace UserInterface
