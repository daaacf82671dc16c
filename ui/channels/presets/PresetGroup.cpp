/*
 * Holds one group's presets as wrappers sorted by name without regard to case. Adding finds the
 * place by binary search, and removing finds the wrapper by its core pointer. Both announce the
 * row change around the edit of the list and emit countChanged afterwards, when the new count can
 * be read.
 */
#include "ui/channels/presets/PresetGroup.h"

#include "ui/channels/presets/Preset.h"

#include "model/IPreset.h"

#include <algorithm>

namespace Orvenna::UI {

PresetGroup::PresetGroup(const QString &name, QObject *parent) : QAbstractListModel(parent), m_name(name) {}

int PresetGroup::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_presets.size();
}

QVariant PresetGroup::data(const QModelIndex &index, int role) const
{
    // The index is checked for validity and range, so a stale row gives an empty value.
    Preset *preset = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!preset || role != PresetRole)
        return {};
    return QVariant::fromValue(preset);
}

QHash<int, QByteArray> PresetGroup::roleNames() const
{
    return {{PresetRole, "modelData"}};
}

void PresetGroup::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void PresetGroup::setExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    emit expandedChanged();
}

Preset *PresetGroup::itemAt(int index) const
{
    return index >= 0 && index < m_presets.size() ? m_presets.at(index) : nullptr;
}

// The preset must not be null, as its name is read at once.
void PresetGroup::addPreset(Orvenna::Core::IPreset *preset)
{
    auto *wrapper = new Preset(preset, this);
    const QString name = preset->name();
    // Finds the first entry not less than the new name. With "Bass" and "Kick" listed, "kick" gets
    // row 1, ahead of "Kick". The search relies on the list being sorted, so a listed preset's
    // name must not change in place.
    const auto place = std::lower_bound(
        m_presets.begin(), m_presets.end(), name, [](const Preset *listed, const QString &added) {
            return QString::compare(listed->name(), added, Qt::CaseInsensitive) < 0;
        });
    const int row = int(place - m_presets.begin());
    beginInsertRows({}, row, row);
    m_presets.insert(row, wrapper);
    endInsertRows();
    emit countChanged();
}

bool PresetGroup::removePreset(const Orvenna::Core::IPreset *preset)
{
    // Matches by address, so presets with equal names are not confused.
    const auto it = std::find_if(m_presets.begin(), m_presets.end(),
                                 [preset](const Preset *wrapper) { return wrapper->corePreset() == preset; });
    if (it == m_presets.end())
        return false;
    const int row = int(it - m_presets.begin());
    Preset *wrapper = *it;
    beginRemoveRows({}, row, row);
    // The wrapper leaves the list before it is detached, because a detached one reads an empty
    // name and would upset the sorted order.
    m_presets.remove(row);
    endRemoveRows();
    // The core deletes the preset next; QML may still hold the wrapper for a moment.
    wrapper->detach();
    wrapper->deleteLater();
    emit countChanged();
    return true;
}

} // namespace Orvenna::UI
