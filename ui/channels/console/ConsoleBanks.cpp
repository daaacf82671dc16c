/*
 * Keeps an ordered list of channel banks, offers it as a one-role Qt list model and answers
 * neighbour queries for stepping through channels. The list holds plain pointers, so a destruction
 * watch set up in add takes a dying bank out through forgetBank. Changes that leave banks behind
 * go through the model's begin/end calls and then renumber, which makes bank index and row agree
 * again; bankIndexOfChannel relies on that. The two small factories at the end build the list and
 * the single banks.
 */
#include "ui/channels/console/ConsoleBanks.h"

#include "ui/channels/channels/Channel.h"
#include "ui/channels/console/ChannelBank.h"

#include "ui/io/settings/IConsoleSettings.h"

namespace UserInterface {

ConsoleBanks::ConsoleBanks(QObject *parent)
    : QAbstractListModel(parent), m_destructions(this, [this](ChannelBank *bank) { forgetBank(bank); })
{}

int ConsoleBanks::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_banks.size();
}

QVariant ConsoleBanks::data(const QModelIndex &index, int role) const
{
    // Any index that is out of range, belongs to another model or has a parent ends here, which
    // keeps the at() below within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        role != BankRole)
        return QVariant();
    return QVariant::fromValue(m_banks.at(index.row()));
}

QHash<int, QByteArray> ConsoleBanks::roleNames() const
{
    return {{BankRole, "bank"}};
}

void ConsoleBanks::add(ChannelBank *bank)
{
    // A bank listed twice would be given two rows but could hold just one index, so duplicates are
    // dropped along with null.
    if (!bank || m_banks.contains(bank))
        return;
    m_destructions.watch(bank);
    beginInsertRows(QModelIndex(), m_banks.size(), m_banks.size());
    m_banks.append(bank);
    endInsertRows();
    // Runs before countChanged, so listeners of that signal find the new bank's index already
    // equal to its row.
    renumber();
    emit countChanged();
}

void ConsoleBanks::remove(ChannelBank *bank)
{
    const int row = m_banks.indexOf(bank);
    if (!bank || row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_banks.removeAt(row);
    endRemoveRows();
    // Banks behind the gap move up: with rows 0 to 3 and row 1 removed, the former 2 and 3 become
    // 1 and 2.
    renumber();
    emit countChanged();
}

ChannelBank *ConsoleBanks::bankAt(int row) const
{
    return row >= 0 && row < m_banks.size() ? m_banks.at(row) : nullptr;
}

ChannelBank *ConsoleBanks::firstBank() const
{
    return bankAt(0);
}

ChannelBank *ConsoleBanks::lastBank() const
{
    // On an empty list this asks for row -1, which bankAt answers with null.
    return bankAt(m_banks.size() - 1);
}

int ConsoleBanks::bankIndexOfChannel(Channel *channel) const
{
    if (!channel)
        return -1;
    for (ChannelBank *bank : m_banks) {
        if (bank->contains(channel))
            return bank->bankIndex();
    }
    return -1;
}

void ConsoleBanks::switchBankPositions(int fromIndex, int toIndex)
{
    // Sorting the two positions makes the swap symmetric and lets one range check cover both.
    const int lo = qMin(fromIndex, toIndex);
    const int hi = qMax(fromIndex, toIndex);
    if (lo == hi || lo < 0 || hi >= m_banks.size())
        return;
    // Two announced moves, each matching what the list does, so persistent indexes follow the banks.
    beginMoveRows(QModelIndex(), lo, lo, QModelIndex(), hi + 1);
    m_banks.move(lo, hi);
    endMoveRows();
    // Neighbours are already swapped by the first move. Otherwise, with A B C D and positions 0
    // and 3, the first move gives B C D A; D now sits at hi - 1 = 2, and moving it to 0 gives D B
    // C A.
    if (hi - lo >= 2) {
        beginMoveRows(QModelIndex(), hi - 1, hi - 1, QModelIndex(), lo);
        m_banks.move(hi - 1, lo);
        endMoveRows();
    }
    renumber();
}

ChannelBank *ConsoleBanks::bankWithIndex(int bankIndex) const
{
    for (ChannelBank *bank : m_banks) {
        if (bank->bankIndex() == quint16(bankIndex))
            return bank;
    }
    return nullptr;
}

ChannelBank *ConsoleBanks::bankWithNumber(int bankNumber) const
{
    for (ChannelBank *bank : m_banks) {
        if (bank->bankNumber() == bankNumber)
            return bank;
    }
    return nullptr;
}

void ConsoleBanks::clear()
{
    // An empty list sends no signals; it would also give the row range below an end of -1.
    if (m_banks.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_banks.size() - 1);
    m_banks.clear();
    endRemoveRows();
    emit countChanged();
}

Channel *ConsoleBanks::nextChannel(Channel *channel) const
{
    if (!channel || m_banks.isEmpty())
        return nullptr;
    // The channel's bankIndex() is matched against bank numbers, not rows, so moving banks does
    // not disturb the lookup. A negative value or an unlisted number gives row -1 and leads to the
    // fallback at the end.
    const int row = channel->bankIndex() < 0 ? -1 : m_banks.indexOf(bankWithNumber(channel->bankIndex()));
    if (row >= 0) {
        ChannelBank *bank = m_banks.at(row);
        if (Channel *next = bank->channelAfter(channel))
            return next;
        // A master bank wraps round within itself instead of leading on to a neighbour.
        if (bank->masterBank())
            return bank->firstChannel();
        if (row + 1 < m_banks.size())
            return m_banks.at(row + 1)->firstChannel();
    }
    // Reached after the last bank, which closes the circle, and for a channel in no listed bank.
    return m_banks.first()->firstChannel();
}

Channel *ConsoleBanks::previousChannel(Channel *channel) const
{
    if (!channel || m_banks.isEmpty())
        return nullptr;
    const int row = channel->bankIndex() < 0 ? -1 : m_banks.indexOf(bankWithNumber(channel->bankIndex()));
    if (row >= 0) {
        ChannelBank *bank = m_banks.at(row);
        if (Channel *previous = bank->channelBefore(channel))
            return previous;
        if (bank->masterBank())
            return bank->lastChannel();
        if (row > 0)
            return m_banks.at(row - 1)->lastChannel();
    }
    // Wraps to the end of the list and passes over empty banks, so null means that no bank has a
    // channel.
    for (int r = m_banks.size() - 1; r >= 0; --r) {
        if (!m_banks.at(r)->isEmpty())
            return m_banks.at(r)->lastChannel();
    }
    return nullptr;
}

void ConsoleBanks::forgetBank(ChannelBank *bank)
{
    // The bank is being destroyed, so its pointer is just compared and not followed. It must leave
    // the list before renumber, which calls into each listed bank.
    const int row = m_banks.indexOf(bank);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_banks.removeAt(row);
    endRemoveRows();
    renumber();
    emit countChanged();
}

void ConsoleBanks::renumber()
{
    for (int row = 0; row < m_banks.size(); ++row)
        m_banks.at(row)->setBankIndex(ushort(row));
}

ConsoleBanks *ConsoleBanksFactory::create(QObject *parent)
{
    return new ConsoleBanks(parent);
}

ChannelBankFactory::ChannelBankFactory(const Orvenna::UI::IConsoleSettings *settings) : m_settings(settings)
{}

ChannelBank *ChannelBankFactory::create(std::weak_ptr<OrvennaDatabase::IBankData> record, QObject *parent)
{
    // The bank size is read from the settings at each call, so a bank gets the value in force when
    // it is made.
    return new ChannelBank(std::move(record), m_settings->channelsPerBank(), parent);
}

} // namespace UserInterface
