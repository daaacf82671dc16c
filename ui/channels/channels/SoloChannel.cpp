/*
 * Keeps the list of channels soloed onto one solo bus and backs the controls of that bus's strip.
 * A soloable channel's solo and bus signals both lead to SoloMembersModel::update(), which
 * compares the channel's state with the list and adds or removes at most one row. The solo signal
 * also runs one of two slots, picked at construction, that decide whether soloActivated() goes
 * out. Listen and solo mode live in the core channel, and its signals are passed on.
 */
#include "ui/channels/channels/SoloChannel.h"

#include "model/channels/ISoloChannel.h"

namespace UserInterface {

SoloMembersModel::SoloMembersModel(OrvennaTypes::SoloBusNumber bus, QObject *parent)
    : QAbstractListModel(parent), m_destructions(this, [this](Channel *channel) { forgetChannel(channel); }),
      m_bus(bus)
{}

int SoloMembersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_members.size();
}

QVariant SoloMembersModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        role != ModelDataRole)
        return QVariant();
    return QVariant::fromValue(static_cast<QObject *>(m_members.at(index.row())));
}

QHash<int, QByteArray> SoloMembersModel::roleNames() const
{
    return {{ModelDataRole, "modeldata"}};
}

void SoloMembersModel::update(Channel *channel)
{
    const int row = m_members.indexOf(channel);
    const OrvennaTypes::SoloBusNumber bus = channel->soloBus();
    // A channel on both buses belongs to either list: for Solo2, a channel set to Solo1AndSolo2 is
    // in and one set to Solo1 is out. If it already stands where it belongs, neither branch runs
    // and its row keeps its place.
    const bool belongs = channel->soloEnabled() && (bus == OrvennaTypes::Solo1AndSolo2 || bus == m_bus);
    if (belongs && row < 0) {
        m_destructions.watch(channel);
        // The new row goes last, so with three members it is row 3. The begin call must come
        // before the list changes, as views still rely on the old row count.
        beginInsertRows(QModelIndex(), m_members.size(), m_members.size());
        m_members.append(channel);
        endInsertRows();
    } else if (!belongs && row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_members.removeAt(row);
        endRemoveRows();
    }
}

void SoloMembersModel::forgetChannel(Channel *channel)
{
    // The channel is being destroyed, so its address is only compared and nothing is called on it.
    const int row = m_members.indexOf(channel);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_members.removeAt(row);
    endRemoveRows();
}

SoloChannel::SoloChannel(OrvennaCore::ISoloChannel *coreChannel, const ChannelBlocks &blocks,
                         AudioReceiver *altSource, const QList<Channel *> &soloableChannels, QObject *parent)
    : Channel(coreChannel, blocks, parent), m_coreSoloChannel(coreChannel),

      m_soloMembers(new SoloMembersModel(soloBusNumberOf(coreChannel->soloBus()), this)),
      m_altSource(altSource)
{
    // The bus is read once here; the slot chosen by it stays connected for the strip's lifetime.
    const bool firstBus = coreChannel->soloBus() == OrvennaCore::FirstSoloBus;
    for (Channel *soloable : soloableChannels) {
        m_soloables.append(soloable);
        auto update = [this, soloable] { m_soloMembers->update(soloable); };
        connect(soloable, &Channel::soloTargetBusChanged, this, update);
        connect(soloable, &Channel::soloEnabledChanged, this, update);
        connect(soloable, &Channel::soloEnabledChanged, this,
                firstBus ? &SoloChannel::masterSoloBusEnabledChanged : &SoloChannel::soloBusEnabledChanged);
    }
    connect(coreChannel, &OrvennaCore::ISoloChannel::preFaderListenEnabledChanged, this,
            &SoloChannel::preFaderListenEnabledChanged);
    connect(coreChannel, &OrvennaCore::ISoloChannel::soloModeChanged, this, &SoloChannel::soloModeChanged);
}

bool SoloChannel::preFaderListenEnabled() const
{
    return m_coreSoloChannel->preFaderListenEnabled();
}

void SoloChannel::setPreFaderListenEnabled(bool enabled)
{
    m_coreSoloChannel->setPreFaderListenEnabled(enabled);
}

SoloChannel::SoloMode SoloChannel::soloMode() const
{
    // Any core mode other than MultiSolo reads as SingleSolo.
    return m_coreSoloChannel->soloMode() == OrvennaCore::MultiSolo ? MultiSolo : SingleSolo;
}

void SoloChannel::setSoloMode(SoloMode mode)
{
    // A value outside the enum leaves the core mode as it is.
    if (mode == SingleSolo)
        m_coreSoloChannel->setSoloMode(OrvennaCore::SingleSolo);
    else if (mode == MultiSolo)
        m_coreSoloChannel->setSoloMode(OrvennaCore::MultiSolo);
}

void SoloChannel::clearSolos()
{
    // Goes through all soloable channels, whatever their bus, so solos on the other bus are
    // cleared too. It does not walk the members model, whose rows can disappear while solos are
    // switched off.
    for (const QPointer<Channel> &soloable : m_soloables) {
        if (soloable)
            soloable->setSoloEnabled(false);
    }
}

void SoloChannel::checkSoloEnabledCount()
{
    const int count = int(std::count_if(m_soloables.begin(), m_soloables.end(),
                                        [](Channel *soloable) { return soloable->soloEnabled(); }));
    if (count == m_soloEnabledCount)
        return;
    m_soloEnabledCount = count;
    emit soloEnabledCountChanged();
}

bool SoloChannel::soloedOffTheFirstBus() const
{
    // Solo1AndSolo2 differs from Solo1, so a channel soloed onto both buses counts as off the
    // first. Destroyed channels are skipped.
    return std::any_of(m_soloables.begin(), m_soloables.end(), [](const QPointer<Channel> &soloable) {
        return soloable && soloable->soloEnabled() && soloable->soloBus() != OrvennaTypes::Solo1;
    });
}

void SoloChannel::masterSoloBusEnabledChanged()
{
    // This test is the reverse of the one in soloBusEnabledChanged(). When two strips are given
    // the same channels, a solo change therefore activates one of them: the first bus while all
    // solos are on Solo1 alone, otherwise the other.
    if (!soloedOffTheFirstBus())
        emit soloActivated();
}

void SoloChannel::soloBusEnabledChanged()
{
    if (soloedOffTheFirstBus())
        emit soloActivated();
}

} // namespace UserInterface
