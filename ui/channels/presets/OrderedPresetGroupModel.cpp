/*
 * Sorts the groups of a source model by name without filtering any out, so the source's row count
 * is also the number of sorted rows.
 */
#include "ui/channels/presets/OrderedPresetGroupModel.h"

#include "ui/channels/presets/PresetGroup.h"
#include "ui/channels/presets/PresetGroupsModel.h"

namespace Orvenna::UI {

OrderedPresetGroupModel::OrderedPresetGroupModel(PresetGroupsModel *groups, QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(groups);
    // A proxy keeps the source order until sort() is called.
    sort(0, Qt::AscendingOrder);
}

int OrderedPresetGroupModel::count() const
{
    return sourceModel() ? sourceModel()->rowCount() : 0;
}

PresetGroup *OrderedPresetGroupModel::itemAt(int index) const
{
    if (index < 0 || index >= rowCount())
        return nullptr;
    return this->index(index, 0).data(PresetGroupsModel::GroupRole).value<PresetGroup *>();
}

bool OrderedPresetGroupModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Compares with case: "Zoo" comes before "alto".
    return left.data(PresetGroupsModel::NameRole).toString() <
           right.data(PresetGroupsModel::NameRole).toString();
}

} // namespace Orvenna::UI
