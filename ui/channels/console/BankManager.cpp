/*
 * Adds and removes fader banks within the limits from the settings, changing the repository first
 * and the visible lists after it. The mutex covers the limit checks, the repository calls and the
 * master bank pointer. List changes and signals come after unlocking, since their handlers may
 * call back into this class. A removed bank's channels are moved to the unassigned list before the
 * bank itself goes.
 */
#include "ui/channels/console/BankManager.h"

#include "ui/channels/channels/Channel.h"
#include "ui/channels/console/ChannelBank.h"
#include "ui/channels/console/ChannelList.h"
#include "ui/channels/console/ChannelModel.h"
#include "ui/channels/console/ConsoleBanks.h"

#include "database/tables/IBankData.h"
#include "database/tables/IUiBankRepository.h"
#include "ui/UiLog.h"
#include "ui/io/settings/IConsoleSettings.h"

#include <QDebug>

namespace UserInterface {

BankManager::BankManager(ConsoleBanks *banks, ChannelList *channels, ChannelModel *unassignedChannels,
                         std::shared_ptr<OrvennaDatabase::IUiBankRepository> repository,
                         std::shared_ptr<IChannelBankFactory> bankFactory,
                         const Orvenna::UI::IConsoleSettings *settings, QObject *parent)
    : QObject(parent), m_banks(banks), m_channels(channels), m_unassignedChannels(unassignedChannels),
      m_repository(std::move(repository)), m_bankFactory(std::move(bankFactory)), m_settings(settings)
{}

int BankManager::bankCount() const
{
    QMutexLocker locker(&m_mutex);
    return bankCountLocked();
}

int BankManager::bankCountLocked() const
{
    // Expects the caller to hold m_mutex. The mutex is not recursive, so calling bankCount() from
    // a locked section would deadlock. The master bank counts towards both limits: seven ordinary
    // banks and a master make eight.
    return m_banks->count() + (m_masterBank ? 1 : 0);
}

int BankManager::minBankCount() const
{
    return m_settings->minBankCount();
}

int BankManager::maxBankCount() const
{
    // Takes no lock, because addBank() calls it while holding the mutex.
    return m_settings->maxBankCount();
}

ChannelBank *BankManager::masterBank() const
{
    QMutexLocker locker(&m_mutex);
    return m_masterBank;
}

void BankManager::setMasterBank(ChannelBank *bank)
{
    {
        QMutexLocker locker(&m_mutex);
        if (bank == m_masterBank)
            return;
        m_masterBank = bank;
    }
    emit masterBankChanged();
}

void BankManager::addBank()
{
    std::weak_ptr<OrvennaDatabase::IBankData> record;
    {
        QMutexLocker locker(&m_mutex);
        if (bankCountLocked() >= maxBankCount())
            return;
        // The new record's index is the number of stored banks, which places it after them; its
        // bank number is chosen separately and may fill an earlier gap.
        const auto index = quint16(m_repository->banks().size());
        record = m_repository->createBank(index, nextFreeBankNumber(), QString(), false);
    }
    // The lists signal their changes; none of it may run under the lock.
    m_banks->add(m_bankFactory->create(record, parent()));
    emit bankCountChanged();
}

void BankManager::removeBank(int bankNumber)
{
    ChannelBank *bank = nullptr;
    {
        QMutexLocker locker(&m_mutex);
        bank = m_banks->bankWithNumber(bankNumber);
        if (bankCountLocked() <= minBankCount() || !bank)
            return;
        m_repository->removeBank(bankNumber);
    }
    // Channels are found by the bank number they carry, not by the bank's rows, so one that points
    // at the bank without being shown in it is released as well.
    for (Channel *channel : m_channels->channels()) {
        if (channel->bankIndex() == bankNumber) {
            channel->setAssignedBank(-1);
            m_unassignedChannels->appendRow(channel);
        }
    }
    m_banks->remove(bank);
    // Deletion waits for the event loop, so handlers still using the bank can finish first.
    bank->deleteLater();
    emit bankCountChanged();
}

ushort BankManager::nextFreeBankNumber() const
{
    QList<ushort> taken;
    for (ChannelBank *bank : m_banks->banks())
        taken.append(bank->bankNumber());
    if (m_masterBank)
        taken.append(m_masterBank->bankNumber());
    // Takes the lowest gap: with 0, 1 and 3 taken the result is 2. addBank() asks only while there
    // are fewer banks than the maximum, so at least one number below it is free then.
    for (ushort number = 0; number < maxBankCount(); ++number) {
        if (!taken.contains(number))
            return number;
    }
    qCWarning(uiLog) << "Could not find next free bank number!" << taken;
    return NoFreeBankNumber;
}

} // namespace UserInterface
