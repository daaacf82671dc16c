/*
 * Lists a channel's sends for QML and keeps counters of them by kind, switch and tap. A change in
 * a send sets a dirty flag, and updateSendModels() turns the flags into refreshed views and new
 * counts, at once or after a load has ended. The safe setters and getters work apart from this,
 * going directly to the sends in a scope. The list of sends is fixed at construction, so rows do
 * not come or go; what changes is which view a send belongs to.
 */
#include "ui/channels/sends/ChannelBusSends.h"

#include "ui/channels/CoreChanges.h"
#include "ui/channels/sends/ChannelBusSend.h"
#include "ui/channels/sends/FilteredChannelBusSends.h"

#include "model/IConsoleState.h"

namespace UserInterface {

ChannelBusSends::ChannelBusSends(QList<ChannelBusSend *> sends, OrvennaCore::IConsoleState *consoleState,
                                 QObject *parent)
    : QAbstractListModel(parent), m_sends(std::move(sends)), m_consoleState(consoleState)
{
    auto *changes = coreChanges(this);
    for (ChannelBusSend *send : m_sends) {
        // The lambdas use this model as context, so Qt drops the connections when the model is
        // destroyed.
        connect(send, &ChannelBusSend::enabledChanged, this, [this] { markDirty(m_enabledChanged); });
        connect(send, &ChannelBusSend::isSendingToGroupBusChanged, this,
                [this] { markDirty(m_groupMembershipChanged); });
        connect(send, &ChannelBusSend::busSendPositionChanged, this,
                [this] { markDirty(m_positionChanged); });
        // A second connection beside the flag: tap counts follow at once even while a load holds
        // back the pass. Outside a load the pass has already counted, and setCounter() then finds
        // nothing new to announce.
        connect(send, &ChannelBusSend::busSendPositionChanged, this,
                &ChannelBusSends::updateNumberOfAuxSendsPositions);
    }
    // Picks up the flags collected during a snapshot load. It relies on snapshotLoading() being
    // false by the time this runs, or the pass would return early again.
    if (m_consoleState)
        changes->relayAcross(m_consoleState, &OrvennaCore::IConsoleState::snapshotLoadEnds, this,
                             &ChannelBusSends::updateSendModels);
}

FilteredChannelBusSends *ChannelBusSends::groupAssigns() const
{
    // The getter is const, so the view is kept in a mutable member and the casts give it this
    // model as source and as parent. The parent link deletes the view together with the model.
    if (!m_groupFilter)
        m_groupFilter = new FilteredChannelBusSends(const_cast<ChannelBusSends *>(this),
                                                    FilteredChannelBusSends::GroupAssigns,
                                                    const_cast<ChannelBusSends *>(this));
    return m_groupFilter;
}

FilteredChannelBusSends *ChannelBusSends::auxSends() const
{
    if (!m_auxFilter)
        m_auxFilter = new FilteredChannelBusSends(const_cast<ChannelBusSends *>(this),
                                                  FilteredChannelBusSends::AuxSends,
                                                  const_cast<ChannelBusSends *>(this));
    return m_auxFilter;
}

bool ChannelBusSends::loading() const
{
    // Without a console state nothing counts as loading, and changes are applied at once.
    return m_consoleState && (m_consoleState->sessionLoading() || m_consoleState->snapshotLoading());
}

// Takes one of the three change flags by reference and sets it. During a load the flag just stays
// set, so many changes end in one pass.
void ChannelBusSends::markDirty(bool &flag)
{
    flag = true;
    if (!loading())
        updateSendModels();
}

void ChannelBusSends::updateSendModels()
{
    // Returns with the flags untouched, so that the next pass still knows what changed.
    if (m_consoleState && m_consoleState->snapshotLoading())
        return;
    // A view made later filters the sends as they are then.
    if (m_groupMembershipChanged) {
        // The views are refreshed before the counters, so handlers of the counter signals find the
        // rows already moved.
        if (m_auxFilter)
            m_auxFilter->refresh();
        if (m_groupFilter)
            m_groupFilter->refresh();
    }
    // A send that moves between aux and group changes both sets of counts, so the membership flag
    // triggers both recounts. The enabled flag concerns the first and the tap flag the second.
    if (m_groupMembershipChanged || m_enabledChanged)
        updateNumberOfBusAssigns();
    if (m_groupMembershipChanged || m_positionChanged)
        updateNumberOfAuxSendsPositions();
    m_groupMembershipChanged = false;
    m_enabledChanged = false;
    m_positionChanged = false;
}

// Stores before it emits, so a handler that reads the property gets the new value. An equal value
// gives no signal, which makes repeated recounts cheap for QML.
void ChannelBusSends::setCounter(int &counter, int value, void (ChannelBusSends::*changed)())
{
    if (counter == value)
        return;
    counter = value;
    emit(this->*changed)();
}

// Counts enabled sends by kind. With two enabled group sends, one enabled aux send and one
// disabled send, it gives 2 bus assigns and 1 enabled aux send.
void ChannelBusSends::updateNumberOfBusAssigns()
{
    int assigns = 0;
    int enabledAux = 0;
    for (const ChannelBusSend *send : m_sends) {
        if (!send->enabled())
            continue;
        if (send->isSendingToGroupBus())
            ++assigns;
        else
            ++enabledAux;
    }
    const int oldAssigns = m_busAssigns;
    setCounter(m_busAssigns, assigns, &ChannelBusSends::numberOfBusAssignsChanged);
    // The yes/no property changes only when the count leaves or reaches zero: 0 to 2 emits, 2 to 3
    // does not.
    if (oldAssigns != assigns && (oldAssigns == 0 || assigns == 0))
        emit hasBusAssignsChanged();
    setCounter(m_enabledAuxSends, enabledAux, &ChannelBusSends::numberOfEnabledAuxSendsChanged);
}

// Counts aux sends by tap whether they are enabled or not. One post-fader and two pre-fader aux
// sends give 3 in total, 1 post-fader, 2 pre-fader and 0 pre-mute.
void ChannelBusSends::updateNumberOfAuxSendsPositions()
{
    int aux = 0;
    int postFader = 0;
    int preFader = 0;
    int preMute = 0;
    for (const ChannelBusSend *send : m_sends) {
        if (send->isSendingToGroupBus())
            continue;
        ++aux;
        switch (send->type()) {
        case OrvennaTypes::Bus_PostFade:
            ++postFader;
            break;
        case OrvennaTypes::Bus_PreFade:
            ++preFader;
            break;
        case OrvennaTypes::Bus_PreMute:
            ++preMute;
            break;
        }
    }
    setCounter(m_auxSends, aux, &ChannelBusSends::numberOfAuxSendsChanged);
    setCounter(m_postFaderAuxSends, postFader, &ChannelBusSends::numberOfPostFaderAuxSendsChanged);
    setCounter(m_preFaderAuxSends, preFader, &ChannelBusSends::numberOfPreFaderAuxSendsChanged);
    setCounter(m_preMuteAuxSends, preMute, &ChannelBusSends::numberOfPreMuteAuxSendsChanged);
}

// Asks the send for its kind at each call, since a send can move between aux and group.
bool ChannelBusSends::inScope(const ChannelBusSend *send, Scope scope) const
{
    switch (scope) {
    case Scope::Aux:
        return !send->isSendingToGroupBus();
    case Scope::Group:
        return send->isSendingToGroupBus();
    default:
        return true;
    }
}

// True as soon as one send in the scope is safe, and false for a scope with no sends.
bool ChannelBusSends::anySafe(Scope scope) const
{
    return std::any_of(m_sends.begin(), m_sends.end(), [&](const ChannelBusSend *send) {
        return inScope(send, scope) && send->safeEnabled();
    });
}

void ChannelBusSends::setSafe(Scope scope, bool safe)
{
    for (ChannelBusSend *send : m_sends) {
        if (inScope(send, scope))
            send->setSafeEnabled(safe);
    }
}

bool ChannelBusSends::safeEnabled() const
{
    return anySafe(Scope::All);
}

void ChannelBusSends::setSafeEnabled(bool safe)
{
    const bool old = anySafe(Scope::All);
    setSafe(Scope::All, safe);
    // Compares what the sends report before and after. If one of three was safe, setting true
    // makes no difference to the combined value and emits nothing; an empty list stays false.
    if (anySafe(Scope::All) != old)
        emit safeEnabledChanged();
}

bool ChannelBusSends::safeEnabledForAuxSends() const
{
    return anySafe(Scope::Aux);
}

void ChannelBusSends::setSafeEnabledForAuxSends(bool safe)
{
    const bool old = anySafe(Scope::Aux);
    setSafe(Scope::Aux, safe);
    if (safe != old)
        emit safeEnabledForAuxSendsChanged();
}

bool ChannelBusSends::safeEnabledForGroupAssigns() const
{
    return anySafe(Scope::Group);
}

void ChannelBusSends::setSafeEnabledForGroupAssigns(bool safe)
{
    const bool old = anySafe(Scope::Group);
    setSafe(Scope::Group, safe);
    if (safe != old)
        emit safeEnabledForGroupAssignsChanged();
}

ChannelBusSend *ChannelBusSends::itemAt(int index) const
{
    // An index outside the list gives null, so QML may ask for a row that does not exist.
    return index >= 0 && index < m_sends.size() ? m_sends.at(index) : nullptr;
}

int ChannelBusSends::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent has none to report.
    return parent.isValid() ? 0 : m_sends.size();
}

QVariant ChannelBusSends::data(const QModelIndex &index, int role) const
{
    // Rejects indexes of other models and rows out of range, which keeps the at() below within the
    // list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    ChannelBusSend *send = m_sends.at(index.row());
    switch (role) {
    case ModelDataRole:
        return QVariant::fromValue(send);
    case IsGroupRole:
        return send->isSendingToGroupBus();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ChannelBusSends::roleNames() const
{
    // These are the names QML delegates use, so renaming one breaks the delegates that read it.
    return {{ModelDataRole, "modeldata"}, {IsGroupRole, "isGroup"}};
}

} // namespace UserInterface
