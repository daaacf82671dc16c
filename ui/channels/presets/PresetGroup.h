#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVector>

namespace Orvenna::Core {
class IPreset;
}

namespace Orvenna::UI {

class Preset;

// The presets of one group, kept in name order.
class PresetGroup : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

public:
    static constexpr int PresetRole = Qt::UserRole + 1;

    PresetGroup(const QString &name, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString name() const { return m_name; }
    void setName(const QString &name);
    int count() const { return m_presets.size(); }
    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // Null outside 0 .. count-1.
    Q_INVOKABLE Orvenna::UI::Preset *itemAt(int index) const;

    // Before the presets of an equal name, compared without case.
    void addPreset(Orvenna::Core::IPreset *preset);
    // The wrapper is detached and deleted later; false when the group does not hold the preset.
    bool removePreset(const Orvenna::Core::IPreset *preset);

signals:
    void nameChanged();
    void countChanged();
    void expandedChanged();

private:
    QString m_name;
    bool m_expanded = true;
    QVector<Preset *> m_presets;
};

} // namespace Orvenna::UI
