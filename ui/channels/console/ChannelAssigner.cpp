/*
 * Rebuilds the console's layout from the stored bank and channel records. assignChannels() first
 * cuts the old layout off from its records and empties the models, then creates the banks, gives
 * each channel its record, and fills the master bank and the others. Channels left without a bank
 * go to the unused list, and pinned ones are also listed by position. The order matters: filling
 * needs the channels' records, and the unused list needs the outcome of filling. Events are served
 * in between, so timers and queued handlers can see a half-built layout.
 */
#include "ui/channels/console/ChannelAssigner.h"

#include "ui/channels/channels/Channel.h"
#include "ui/channels/console/ChannelBank.h"
#include "ui/channels/console/ChannelList.h"
#include "ui/channels/console/ChannelModel.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/console/IChannelBankFactory.h"
#include "ui/channels/console/IConsoleBanks.h"
#include "ui/channels/console/UiChannelDataProvider.h"

#include "database/tables/IBankData.h"
#include "database/tables/IUiBankRepository.h"
#include "database/tables/IUiChannelData.h"
#include "database/tables/IUiChannelRepository.h"
#include "ui/io/settings/IConsoleSettings.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

// Serves timers, painting and queued signals between channels and banks, not the user: a click or
// key must not reach a console whose channels are only partly assigned.
void serveEvents()
{
    // Input events are held back, not lost; Qt delivers them once events are processed without
    // this flag.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

namespace UserInterface {

ChannelAssigner::ChannelAssigner(std::shared_ptr<IChannelBankFactory> bankFactory, Console *console,
                                 ChannelList *channels, IConsoleBanks *banks, ChannelModel *unusedChannels,
                                 ChannelModel *pinnedChannels,
                                 std::shared_ptr<OrvennaDatabase::IUiBankRepository> bankRepository,
                                 std::shared_ptr<OrvennaDatabase::IUiChannelRepository> uiChannelRepository,
                                 std::shared_ptr<UiChannelDataProvider> dataProvider,
                                 const Orvenna::UI::IConsoleSettings *settings, QObject *parent)
    : IChannelAssigner(parent), m_bankFactory(std::move(bankFactory)), m_console(console),
      m_channels(channels), m_banks(banks), m_unusedChannels(unusedChannels),
      m_pinnedChannels(pinnedChannels), m_bankRepository(std::move(bankRepository)),
      m_uiChannelRepository(std::move(uiChannelRepository)), m_dataProvider(std::move(dataProvider)),
      m_settings(settings)
{}

// The models are emptied without writing: what they held is the previous session's stored layout.
void ChannelAssigner::detachOutgoingLayout()
{
    // An empty record pointer detaches the channel, so later changes to it have no old record to
    // reach.
    for (Channel *channel : m_channels->channels())
        channel->setUiChannelData({});
    for (int row = 0; row < m_banks->count(); ++row)
        m_banks->bankAt(row)->detachRecord();
    if (ChannelBank *master = m_console->masterBank())
        master->detachRecord();
}

void ChannelAssigner::assignChannels()
{
    // Has to come before the clearing below, while the banks can still be reached through the
    // models.
    detachOutgoingLayout();
    if (m_console->masterBank())
        m_console->setMasterBank(nullptr);
    m_banks->clear();
    m_unusedChannels->clear();
    m_pinnedChannels->clear();

    auto records = m_bankRepository->banks();
    // With nothing stored, ordinary banks are created whose index and number agree: a default
    // count of 4 gives banks 0 to 3 and no master. They are added to records by hand because it is
    // a local copy.
    if (records.empty()) {
        for (ushort i = 0; i < m_settings->defaultBankCount(); ++i)
            records.push_back(m_bankRepository->createBank(i, i, QString(), false));
    }
    QSet<int> knownBankNumbers;
    for (const auto &record : records) {
        const auto data = record.lock();
        // A record that has expired gets no bank, and its number stays unknown, so channels that
        // name it end up in the unused list.
        if (!data)
            continue;
        ChannelBank *bank = m_bankFactory->create(record, parent());
        if (data->masterBank())
            m_console->setMasterBank(bank);
        else
            m_banks->add(bank);
        // The master bank's number is included, or its channels would be taken for strays at the
        // end.
        knownBankNumbers.insert(data->bankNumber());
    }

    // Must be asked before the loop below, which creates records and would change the answer. With
    // no channel data at all, new records get the default layout; if some exists, a channel
    // without a record starts unplaced and leaves the stored layout alone.
    m_dataProvider->setPlacementMode(m_uiChannelRepository->hasChannelData()
                                         ? UiChannelDataProvider::Unplaced
                                         : UiChannelDataProvider::DefaultLayout);
    QList<Channel *> pinned;
    // Passed along only when a record is created, so stored records keep their values.
    const auto fillDefaults = [this](OrvennaDatabase::IUiChannelData &record) {
        m_dataProvider->fillDefaults(record);
    };
    for (Channel *channel : m_channels->channels()) {
        auto record =
            m_uiChannelRepository->channelData(channel->channelNumber(), channel->coreChannelType());
        if (record.expired())
            record = m_uiChannelRepository->createChannelData(channel->channelNumber(),
                                                              channel->coreChannelType(), fillDefaults);
        channel->setUiChannelData(record);
        serveEvents();
        if (channel->pinnedIndex() >= 0)
            pinned.append(channel);
    }
    // At this point the channels have been given their records, but the banks are still empty;
    // handlers must not count on bank rows.
    emit channelLoadingFinished();

    if (ChannelBank *master = m_console->masterBank())
        fillBank(master);
    for (int row = 0; row < m_banks->count(); ++row) {
        fillBank(m_banks->bankAt(row));
        serveEvents();
    }

    // Runs after the banks are filled, since fillBank() sets channels that found no room to -1 and
    // relies on this loop to list them. A channel naming bank 7 when only 0 to 3 are known is
    // reset and listed as well.
    for (Channel *channel : m_channels->channels()) {
        const int bank = channel->bankIndex();
        if (bank == -1 || !knownBankNumbers.contains(bank)) {
            channel->setAssignedBank(-1);
            m_unusedChannels->appendRow(channel);
        }
    }

    // Equal pinned positions keep their list order.
    std::stable_sort(pinned.begin(), pinned.end(),
                     [](Channel *a, Channel *b) { return a->pinnedIndex() < b->pinnedIndex(); });
    // Pinning does not depend on the bank: these channels also stay in their bank or in the unused
    // list.
    for (Channel *channel : qAsConst(pinned))
        m_pinnedChannels->appendRow(channel);
}

void ChannelAssigner::fillBank(ChannelBank *bank)
{
    // Brackets the inserts as one bulk change; nothing in the loop returns early, so the matching
    // end call is always reached.
    bank->beginBulkInsert();
    for (Channel *channel : m_channels->channels()) {
        if (channel->bankIndex() != bank->bankNumber())
            continue;
        // A full bank is not asked to insert at all. If there is no room, or the bank refuses the
        // position, the channel loses both bank and index, so no half-valid placement remains.
        if (bank->isFull() || !bank->insertRow(channel->indexInBank(), channel)) {
            channel->setAssignedBank(-1);
            channel->setIndexInBank(-1);
        }
    }
    bank->endBulkInsert();
}

} // namespace UserInterface
