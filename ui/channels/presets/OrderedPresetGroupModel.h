#pragma once

#include <QSortFilterProxyModel>

namespace Orvenna::UI {

class PresetGroup;
class PresetGroupsModel;

// The preset groups sorted by name.
class OrderedPresetGroupModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit OrderedPresetGroupModel(PresetGroupsModel *groups, QObject *parent = nullptr);

    Q_INVOKABLE int count() const;
    // Null outside 0 .. count-1.
    Q_INVOKABLE Orvenna::UI::PresetGroup *itemAt(int index) const;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

} // namespace Orvenna::UI
