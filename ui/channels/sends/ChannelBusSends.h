/*
 * Declares the send list model of a channel, the base on which the aux and group views filter. QML
 * reads rows through the roles, totals through the counter properties and the safe state through
 * three properties for different scopes. The counters are stored values brought up to date by
 * passes over the sends, while the safe getters ask the sends each time.
 */
#pragma once

#include <QAbstractListModel>

namespace OrvennaCore {
class IConsoleState;
}

namespace UserInterface {

class ChannelBusSend;
class FilteredChannelBusSends;

// All sends of a channel in core order, with their aux and group views and counters.
class ChannelBusSends : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int numberOfBusAssigns READ numberOfBusAssigns NOTIFY numberOfBusAssignsChanged)
    Q_PROPERTY(bool hasBusAssigns READ hasBusAssigns NOTIFY hasBusAssignsChanged)
    Q_PROPERTY(int numberOfAuxSends READ numberOfAuxSends NOTIFY numberOfAuxSendsChanged)
    Q_PROPERTY(int numberOfEnabledAuxSends READ numberOfEnabledAuxSends NOTIFY numberOfEnabledAuxSendsChanged)
    Q_PROPERTY(int numberOfPreMuteAuxSends READ numberOfPreMuteAuxSends NOTIFY numberOfPreMuteAuxSendsChanged)
    Q_PROPERTY(
        int numberOfPreFaderAuxSends READ numberOfPreFaderAuxSends NOTIFY numberOfPreFaderAuxSendsChanged)
    Q_PROPERTY(
        int numberOfPostFaderAuxSends READ numberOfPostFaderAuxSends NOTIFY numberOfPostFaderAuxSendsChanged)
    Q_PROPERTY(UserInterface::FilteredChannelBusSends *groupAssigns READ groupAssigns CONSTANT)
    Q_PROPERTY(UserInterface::FilteredChannelBusSends *auxSends READ auxSends CONSTANT)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)
    Q_PROPERTY(bool safeEnabledForAuxSends READ safeEnabledForAuxSends WRITE setSafeEnabledForAuxSends NOTIFY
                   safeEnabledForAuxSendsChanged)
    Q_PROPERTY(bool safeEnabledForGroupAssigns READ safeEnabledForGroupAssigns WRITE
                   setSafeEnabledForGroupAssigns NOTIFY safeEnabledForGroupAssignsChanged)

public:
    // The values start above Qt::UserRole to keep clear of Qt's own roles. The aux and group views
    // read both: IsGroupRole to filter rows and ModelDataRole to fetch the send.
    enum Roles
    {
        ModelDataRole = Qt::UserRole + 1,
        IsGroupRole,
    };

    ChannelBusSends(QList<ChannelBusSend *> sends, OrvennaCore::IConsoleState *consoleState, QObject *parent);

    // Counts group sends that are switched on. A group send that is off is in the groupAssigns
    // view but not in this number.
    int numberOfBusAssigns() const { return m_busAssigns; }
    bool hasBusAssigns() const { return m_busAssigns > 0; }
    // Counts aux sends switched on or off, so it can be larger than numberOfEnabledAuxSends().
    int numberOfAuxSends() const { return m_auxSends; }
    int numberOfEnabledAuxSends() const { return m_enabledAuxSends; }
    int numberOfPreMuteAuxSends() const { return m_preMuteAuxSends; }
    int numberOfPreFaderAuxSends() const { return m_preFaderAuxSends; }
    int numberOfPostFaderAuxSends() const { return m_postFaderAuxSends; }
    // Each view is made when first asked for: most channels' lists are never shown.
    Q_INVOKABLE UserInterface::FilteredChannelBusSends *groupAssigns() const;
    Q_INVOKABLE UserInterface::FilteredChannelBusSends *auxSends() const;
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);
    bool safeEnabledForAuxSends() const;
    void setSafeEnabledForAuxSends(bool safe);
    bool safeEnabledForGroupAssigns() const;
    void setSafeEnabledForGroupAssigns(bool safe);

    Q_INVOKABLE UserInterface::ChannelBusSend *itemAt(int index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    // Applies what changed since the last pass; waits while a snapshot loads.
    void updateSendModels();
    void updateNumberOfBusAssigns();
    void updateNumberOfAuxSendsPositions();

signals:
    void numberOfBusAssignsChanged();
    void hasBusAssignsChanged();
    void numberOfAuxSendsChanged();
    void numberOfEnabledAuxSendsChanged();
    void numberOfPreMuteAuxSendsChanged();
    void numberOfPreFaderAuxSendsChanged();
    void numberOfPostFaderAuxSendsChanged();
    void safeEnabledChanged();
    void safeEnabledForAuxSendsChanged();
    void safeEnabledForGroupAssignsChanged();

private:
    // Picks the sends that a safe operation touches; Aux and Group split the list by where a send
    // goes at that moment.
    enum class Scope
    {
        All,
        Aux,
        Group,
    };
    bool inScope(const ChannelBusSend *send, Scope scope) const;
    bool anySafe(Scope scope) const;
    void setSafe(Scope scope, bool safe);
    // The argument has to be one of the three change flags below, as updateSendModels() looks at
    // no others.
    void markDirty(bool &flag);
    bool loading() const;
    // Takes the counter and its signal as a pair; the two must belong together, or QML would
    // re-read the wrong property.
    void setCounter(int &counter, int value, void (ChannelBusSends::*changed)());

    // The order and number of rows are fixed here, so no insert, remove or reset signals are
    // needed.
    const QList<ChannelBusSend *> m_sends;
    // May be null, in which case the model does not wait for loads.
    OrvennaCore::IConsoleState *const m_consoleState;
    // Null until the matching getter is first called, so code that refreshes the views checks them
    // first.
    mutable FilteredChannelBusSends *m_auxFilter = nullptr;
    mutable FilteredChannelBusSends *m_groupFilter = nullptr;
    int m_busAssigns = 0;
    int m_auxSends = 0;
    int m_enabledAuxSends = 0;
    int m_preMuteAuxSends = 0;
    int m_preFaderAuxSends = 0;
    int m_postFaderAuxSends = 0;
    // What changed since the last complete pass. The flags outlast a load and are cleared together
    // at the end of updateSendModels().
    bool m_groupMembershipChanged = false;
    bool m_enabledChanged = false;
    bool m_positionChanged = false;
};

} // namespace UserInterface
