#pragma once

#include "ui/channels/effects/Effect.h"

#include <QSortFilterProxyModel>

namespace UserInterface {

// The effect types of one group, always with "No Effect". The group is kept as the proxy's
// filter role, so that setting it filters again; before it is set only "No Effect" shows.
class FilteredEffectTypeModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit FilteredEffectTypeModel(QObject *parent = nullptr);

    Q_INVOKABLE void setEffectGroupFilter(UserInterface::Effect::EffectGroupType group);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};

} // namespace UserInterface
