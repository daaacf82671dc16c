#pragma once

#include <QObject>
#include <QString>

namespace Orvenna::UI {

// One part of a channel strip that a copy or a preset load may carry.
class ChannelCopyScope : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool scopeEnabled READ scopeEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool excluded READ excluded NOTIFY excludedChanged)

public:
    enum Scope
    {
        ChannelName = 0,
        InputRoute = 1,
        InputSocketProperties = 2,
        InputTrimAndPolarity = 3,
        ChannelStereoAndAmm = 4,
        LcrBlend = 5,
        Filters = 6,
        InputWidthAndBalance = 7,
        InputDelay = 8,
        Valvix = 9,
        Equaliser = 10,
        Dynamics1 = 11,
        Dynamics2 = 12,
        AuxSends = 13,
        ChannelMute = 14,
        ChannelGain = 15,
        Pan = 16,
        GroupAssigns = 17,
        ControlGroupMembers = 18,
        ChannelBusMode = 19,
        ScopeCount = 20,
    };
    Q_ENUM(Scope)

    ChannelCopyScope(const QString &name, QObject *parent);

    QString name() const { return m_name; }
    // False while excluded.
    bool selected() const { return m_selected && !m_excluded; }
    // Ignored while the scope is not offered.
    void setSelected(bool selected);
    bool scopeEnabled() const { return m_enabled; }
    bool excluded() const { return m_excluded; }

    // The stored flag, also on an excluded scope.
    bool storedSelection() const { return m_selected; }
    // For the model: always signals; disabling also deselects.
    void setScopeEnabled(bool enabled);
    void setExcluded(bool excluded);

signals:
    void selectedChanged();
    void enabledChanged();
    void excludedChanged();

private:
    const QString m_name;
    bool m_selected = false;
    bool m_enabled = true;
    bool m_excluded = false;
};

} // namespace Orvenna::UI
