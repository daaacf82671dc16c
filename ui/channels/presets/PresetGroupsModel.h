#pragma once

#include "model/IPresetListChangeListener.h"

#include <QAbstractListModel>
#include <QVector>

namespace Orvenna::UI {

class PresetGroup;

// The preset groups in order of creation; the core preset manager's listener. A group lives
// while it holds presets.
class PresetGroupsModel : public QAbstractListModel, public Orvenna::Core::IPresetListChangeListener
{
    Q_OBJECT

public:
    static constexpr int GroupRole = Qt::UserRole + 1;
    static constexpr int NameRole = Qt::UserRole + 2;

    explicit PresetGroupsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE int count() const { return m_groups.size(); }
    // Null outside 0 .. count-1.
    Q_INVOKABLE Orvenna::UI::PresetGroup *itemAt(int index) const;

    void presetsCleared() override;
    void presetAdded(Orvenna::Core::IPreset *preset) override;
    void presetRemoved(Orvenna::Core::IPreset *preset) override;

private:
    int rowOfGroup(const QString &name) const;

    QVector<PresetGroup *> m_groups;
};

} // namespace Orvenna::UI
