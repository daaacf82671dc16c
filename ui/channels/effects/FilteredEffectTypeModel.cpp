/*
 * Narrows the picker's list to one group by comparing each row's group with the number stored as
 * the filter role.
 */
#include "ui/channels/effects/FilteredEffectTypeModel.h"

#include "ui/channels/effects/EffectTypeModel.h"

namespace UserInterface {

FilteredEffectTypeModel::FilteredEffectTypeModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    // QML may make this model before any effect slot has registered the group type.
    qRegisterMetaType<UserInterface::Effect::EffectGroupType>("UserInterface::Effect::EffectGroupType");
    // Set before the source, so rows are never judged by another number. The role is used purely
    // as storage.
    setFilterRole(Effect::Group_None);
    // A proxy does not own its source, so the parent has to delete it.
    setSourceModel(new EffectTypeModel(this));
}

void FilteredEffectTypeModel::setEffectGroupFilter(Effect::EffectGroupType group)
{
    setFilterRole(group);
}

bool FilteredEffectTypeModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const int group =
        sourceModel()->index(sourceRow, 0, sourceParent).data(EffectTypeModel::EffectGroupRole).toInt();
    // With filter 2, rows of groups 2 and 0 pass and a row of group 1 fails.
    return group == Effect::Group_None || group == filterRole();
}

} // namespace UserInterface
