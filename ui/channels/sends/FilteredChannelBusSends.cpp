/*
 * Filters a channel's send list down to its aux sends or its group assigns. The mode is stored as
 * the filter role, and the row test reads it from there.
 */
#include "ui/channels/sends/FilteredChannelBusSends.h"

#include "ui/channels/sends/ChannelBusSend.h"
#include "ui/channels/sends/ChannelBusSends.h"

namespace UserInterface {

FilteredChannelBusSends::FilteredChannelBusSends(ChannelBusSends *sends, Mode mode, QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Set before the source, so that rows are not first tested with the default role, which the
    // filter rejects.
    setFilterRole(mode);
    setSourceModel(sends);
}

ChannelBusSend *FilteredChannelBusSends::sendAt(int index) const
{
    // An index outside the view maps to an invalid source index and gives null.
    const QModelIndex source = mapToSource(this->index(index, 0));
    if (!source.isValid())
        return nullptr;
    return sourceModel()->data(source, ChannelBusSends::ModelDataRole).value<ChannelBusSend *>();
}

void FilteredChannelBusSends::refresh()
{
    // The source list emits no dataChanged when a send changes kind, so the filter must be told to
    // run again.
    invalidateFilter();
    emit countChanged();
}

bool FilteredChannelBusSends::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const bool group =
        sourceModel()
            ->data(sourceModel()->index(sourceRow, 0, sourceParent), ChannelBusSends::IsGroupRole)
            .toBool();
    switch (filterRole()) {
    case AuxSends:
        return !group;
    case GroupAssigns:
        return group;
    default:
        return false;
    }
}

} // namespace UserInterface
