/*
 * Filters the effect types by group, using the proxy's filter role as the place where the chosen
 * group is kept, not as a data role.
 */
#include "FilteredEffectTypeModel.h"

#include "EffectTypeModel.h"

namespace UserInterface {

FilteredEffectTypeModel::FilteredEffectTypeModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setFilterRole(Effect::Group_None);
    setSourceModel(new EffectTypeModel(this));
}

void FilteredEffectTypeModel::setEffectGroupFilter(Effect::EffectGroupType group)
{
    // Changing the role also makes the proxy filter again.
    setFilterRole(group);
}

bool FilteredEffectTypeModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const int group =
        sourceModel()->index(sourceRow, 0, sourceParent).data(EffectTypeModel::EffectGroupRole).toInt();
    // Types in Group_None pass under every filter; with Group_None chosen, they alone pass.
    return group == Effect::Group_None || group == filterRole();
}

} // namespace UserInterface
