/*
 * Implements a list model with a fixed number of rows, whatever the number of channels in it.
 * Channels are kept in insertion order and a slot is found by asking each channel for its index,
 * so insertRow() and removeRow() change that index and the list together. Name, master flag, index
 * and number live in a weakly held record; once it is gone the getters fall back and the setters
 * do nothing. Between beginBulkInsert() and endBulkInsert() slot signals are held back, and the
 * closing call resets the model instead.
 */
#include "ui/channels/console/ChannelBank.h"

#include "ui/channels/channels/Channel.h"

#include "database/tables/IBankData.h"
#include "ui/UiLog.h"

namespace UserInterface {

ChannelBank::ChannelBank(std::weak_ptr<OrvennaDatabase::IBankData> record, int capacity, QObject *parent)
    : QAbstractListModel(parent), m_capacity(capacity), m_record(std::move(record)),
      m_destructions(this, [this](Channel *channel) { forgetChannel(channel); })
{}

int ChannelBank::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_capacity;
}

QVariant ChannelBank::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Channel *channel = channelAt(index.row());
    // The role number is turned into its QML name and the channel looks the value up by that name,
    // so a new role needs an entry in roleNames() as well as in the enum. An empty slot yields an
    // invalid QVariant.
    return channel ? channel->roleValue(roleNames().value(role)) : QVariant();
}

QHash<int, QByteArray> ChannelBank::roleNames() const
{
    static const QHash<int, QByteArray> names = {{ChannelRole, "channel"},
                                                 {OutputRole, "output"},
                                                 {PreInsertRole, "preinsert"},
                                                 {PostInsertRole, "postinsert"},
                                                 {InputRole, "input"},
                                                 {EqualiserRole, "equaliser"},
                                                 {MultiDynamicsRole, "multiDynamics"},
                                                 {KeyedDynamicsRole, "keyedDynamics"},
                                                 {SendsRole, "sends"},
                                                 {MembersRole, "members"}};
    return names;
}

QString ChannelBank::name() const
{
    const auto record = m_record.lock();
    return record ? record->name() : QString();
}

void ChannelBank::setName(const QString &name)
{
    const auto record = m_record.lock();
    // An unchanged name emits nothing, which keeps two-way bindings from looping. The other
    // setters do the same.
    if (!record || record->name() == name)
        return;
    record->setName(name);
    emit nameChanged();
}

bool ChannelBank::masterBank() const
{
    const auto record = m_record.lock();
    return record && record->masterBank();
}

void ChannelBank::setMasterBank(bool master)
{
    const auto record = m_record.lock();
    if (!record || record->masterBank() == master)
        return;
    record->setMasterBank(master);
    emit masterBankChanged();
}

ushort ChannelBank::bankIndex() const
{
    const auto record = m_record.lock();
    return record ? record->bankIndex() : NoRecord;
}

void ChannelBank::setBankIndex(ushort index)
{
    const auto record = m_record.lock();
    if (!record || record->bankIndex() == index)
        return;
    record->setBankIndex(index);
    // Views show an unnamed bank by its position.
    emit nameChanged();
    emit bankIndexChanged();
}

ushort ChannelBank::bankNumber() const
{
    const auto record = m_record.lock();
    return record ? record->bankNumber() : NoRecord;
}

Channel *ChannelBank::channelAt(int index) const
{
    // A linear search over the channels: the slot number is stored only in the channel, so there
    // is no table here to keep in step with it.
    for (Channel *channel : m_channels) {
        if (channel->indexInBank() == index)
            return channel;
    }
    return nullptr;
}

Channel *ChannelBank::firstChannel() const
{
    return m_channels.isEmpty() ? nullptr : m_channels.first();
}

Channel *ChannelBank::lastChannel() const
{
    return m_channels.isEmpty() ? nullptr : m_channels.last();
}

bool ChannelBank::contains(Channel *channel) const
{
    return channel && m_channels.contains(channel);
}

bool ChannelBank::insertRow(int row, Channel *channel)
{
    if (!channel) {
        qCWarning(uiLog, "%s: NULL Channel object", Q_FUNC_INFO);
        return false;
    }
    // Valid rows run from 0 to m_capacity - 1: with a capacity of 12, row 12 is refused. A channel
    // already in this bank is refused too, so moving it to another slot means removing it first.
    if (row < 0 || row >= m_capacity || isFull() || channelAt(row) || m_channels.contains(channel))
        return false;
    m_channels.append(channel);
    m_destructions.watch(channel);
    channel->setIndexInBank(row);
    channel->setAssignedBank(bankNumber());
    // Announced last, so that a view reading the row at once finds the channel with its slot and
    // bank already set.
    slotChanged(row);
    return true;
}

Channel *ChannelBank::removeRow(int row)
{
    // The lookup has to come before the index is reset, because channelAt() finds the channel by
    // that index.
    Channel *channel = channelAt(row);
    if (!channel)
        return nullptr;
    channel->setIndexInBank(-1);
    channel->setAssignedBank(-1);
    m_channels.removeOne(channel);
    slotChanged(row);
    return channel;
}

// The slot of a destroyed channel is unknown: every row is announced.
void ChannelBank::forgetChannel(Channel *channel)
{
    // The pointer is only compared, not followed. removeOne() returns false for a channel that had
    // already left the bank, and then no view is told.
    if (m_channels.removeOne(channel) && !m_bulk)
        emit dataChanged(index(0), index(m_capacity - 1), {ChannelRole});
}

void ChannelBank::slotChanged(int row)
{
    if (!m_bulk)
        emit dataChanged(index(row), index(row), {ChannelRole});
}

bool ChannelBank::isFull() const
{
    return m_channels.size() >= m_capacity;
}

void ChannelBank::beginBulkInsert()
{
    m_bulk = true;
}

void ChannelBank::endBulkInsert()
{
    // The row count is constant, so views need only read all slots again; one reset replaces the
    // signals skipped while m_bulk was set.
    m_bulk = false;
    beginResetModel();
    endResetModel();
}

Channel *ChannelBank::occupiedSlotFrom(int first, int step) const
{
    // With a capacity of 12 and channels in slots 2 and 7, a start at 3 with step 1 returns the
    // channel in slot 7, while a start at 1 with step -1 tries 1 and 0 and returns null. A start
    // outside the range also gives null.
    for (int slot = first; slot >= 0 && slot < m_capacity; slot += step) {
        if (Channel *channel = channelAt(slot))
            return channel;
    }
    return nullptr;
}

Channel *ChannelBank::channelAfter(Channel *channel) const
{
    // There is no wrap at the end of the bank; Console::nextChannel() adds that for the master
    // bank.
    return channel ? occupiedSlotFrom(channel->indexInBank() + 1, 1) : nullptr;
}

Channel *ChannelBank::channelBefore(Channel *channel) const
{
    return channel ? occupiedSlotFrom(channel->indexInBank() - 1, -1) : nullptr;
}

Channel *ChannelBank::channelInLowestSlot() const
{
    return occupiedSlotFrom(0, 1);
}

Channel *ChannelBank::channelInHighestSlot() const
{
    return occupiedSlotFrom(m_capacity - 1, -1);
}

} // namespace UserInterface
