/*
 * Sorts the core's presets into groups by group name and exposes the groups as rows in order of
 * first appearance. A group is created when its first preset arrives and removed when its last one
 * leaves. The three preset calls keep the rows in step with the core, and rowOfGroup links a name
 * to its row.
 */
#include "ui/channels/presets/PresetGroupsModel.h"

#include "ui/channels/presets/PresetGroup.h"

#include "model/IPreset.h"

namespace Orvenna::UI {

PresetGroupsModel::PresetGroupsModel(QObject *parent) : QAbstractListModel(parent) {}

int PresetGroupsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_groups.size();
}

QVariant PresetGroupsModel::data(const QModelIndex &index, int role) const
{
    PresetGroup *group = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!group)
        return {};
    if (role == GroupRole)
        return QVariant::fromValue(group);
    if (role == NameRole)
        return group->name();
    return {};
}

QHash<int, QByteArray> PresetGroupsModel::roleNames() const
{
    return {{GroupRole, "modelData"}, {NameRole, "name"}};
}

PresetGroup *PresetGroupsModel::itemAt(int index) const
{
    return index >= 0 && index < m_groups.size() ? m_groups.at(index) : nullptr;
}

void PresetGroupsModel::presetsCleared()
{
    beginResetModel();
    // Each group is the parent of its preset wrappers, so these are deleted with it.
    qDeleteAll(m_groups);
    m_groups.clear();
    endResetModel();
}

void PresetGroupsModel::presetAdded(Orvenna::Core::IPreset *preset)
{
    if (!preset)
        return;
    const QString name = preset->group();
    int row = rowOfGroup(name);
    if (row < 0) {
        // A new group goes to the end and is announced while still empty; its preset then arrives
        // through the group's own row signals.
        row = m_groups.size();
        beginInsertRows({}, row, row);
        m_groups.append(new PresetGroup(name, this));
        endInsertRows();
    }
    m_groups.at(row)->addPreset(preset);
}

void PresetGroupsModel::presetRemoved(Orvenna::Core::IPreset *preset)
{
    if (!preset)
        return;
    // The preset's own group first; any other that still wraps it is searched too, since the
    // core deletes the preset once this returns.
    int row = rowOfGroup(preset->group());
    // The group found by name may not hold the preset, for instance after setName on the group, so
    // the others are then tried.
    if (row < 0 || !m_groups.at(row)->removePreset(preset)) {
        row = -1;
        // Stops at the first group that gives the preset up; row then names that group for the
        // check below.
        for (int other = 0; other < m_groups.size() && row < 0; ++other) {
            if (m_groups.at(other)->removePreset(preset))
                row = other;
        }
        if (row < 0)
            return;
    }
    PresetGroup *group = m_groups.at(row);
    if (group->count() > 0)
        return;
    beginRemoveRows({}, row, row);
    m_groups.remove(row);
    // Deleted later, as views may still refer to the group while the removal is being announced.
    group->deleteLater();
    endRemoveRows();
}

int PresetGroupsModel::rowOfGroup(const QString &name) const
{
    for (int row = 0; row < m_groups.size(); ++row) {
        // An exact match with case, so "Drums" and "drums" are separate groups.
        if (m_groups.at(row)->name() == name)
            return row;
    }
    return -1;
}

} // namespace Orvenna::UI
