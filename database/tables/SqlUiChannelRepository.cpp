/*
 * Maps channel placements between SqlUiChannelData objects and table rows of six columns. Look-ups
 * make sure the records are loaded, then search the list in memory under a shared lock. New
 * records are built in a callback given to createRecord, while the statements, bind and read
 * supply the base class with its SQL and the conversions.
 */
#include "database/tables/SqlUiChannelRepository.h"

#include "database/sqlite/SqLiteRow.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlUiChannelRepository::SqlUiChannelRepository(ISessionDatabase &database,
                                               std::unique_ptr<IIdentityProvider> identityProvider)
    : BaseRepository(database, QStringLiteral("UiChannels"), std::move(identityProvider))
{}

bool SqlUiChannelRepository::hasChannelData()
{
    // Has to come before the check: an empty list that was not loaded yet would say nothing about
    // the table.
    ensureLoaded();
    std::shared_lock lock(m_listLock);
    return !m_records.empty();
}

std::weak_ptr<IUiChannelData> SqlUiChannelRepository::channelData(quint16 channelNumber, int channelType)
{
    ensureLoaded();
    std::shared_lock lock(m_listLock);
    return firstLocked([channelNumber, channelType](const SqlUiChannelData &record) {
        return record.channelNumber() == channelNumber && record.channelType() == channelType;
    });
}

std::weak_ptr<IUiChannelData> SqlUiChannelRepository::createChannelData(quint16 channelNumber,
                                                                        int channelType,
                                                                        const Initialiser &initialiser)
{
    return createRecord([&](std::uint64_t id) {
        auto record = std::make_shared<SqlUiChannelData>(id, channelNumber, channelType);
        // Runs before the record goes back to createRecord, so the values it sets are already in
        // place there; without an initialiser the placement stays at -1.
        if (initialiser)
            initialiser(*record);
        return record;
    });
}

std::string SqlUiChannelRepository::insertStatement() const
{
    return "INSERT INTO UiChannels (id, channelNumber, channelType, indexInBank, assignedBankNumber, "
           "pinnedIndex) "
           "VALUES (:id, :channelNumber, :channelType, :indexInBank, :assignedBankNumber, :pinnedIndex)";
}

std::string SqlUiChannelRepository::updateStatement() const
{
    // Sets every column but id, so the worker can replace the values of a row's pending update by
    // those of a later one without losing a change.
    return "UPDATE UiChannels SET channelNumber = :channelNumber, channelType = :channelType, indexInBank = "
           ":indexInBank, assignedBankNumber = :assignedBankNumber, pinnedIndex = :pinnedIndex WHERE id = "
           ":id";
}

std::string SqlUiChannelRepository::selectStatement() const
{
    return "SELECT * FROM UiChannels";
}

void SqlUiChannelRepository::bind(SqLiteBindings &bindings, const SqlUiChannelData &record) const
{
    // The names must match the placeholders of both the insert and the update, which use the same
    // six.
    bindings.bind(":id", record.id());
    bindings.bind(":channelNumber", record.channelNumber());
    bindings.bind(":channelType", record.channelType());
    bindings.bind(":indexInBank", record.indexInBank());
    bindings.bind(":assignedBankNumber", record.assignedBankNumber());
    bindings.bind(":pinnedIndex", record.pinnedIndex());
}

std::shared_ptr<SqlUiChannelData> SqlUiChannelRepository::read(const SqLiteRow &row) const
{
    const int channelType = row.getInt("channelType");
    const auto channelNumber = static_cast<quint16>(row.getInt("channelNumber"));
    auto record = std::make_shared<SqlUiChannelData>(static_cast<std::uint64_t>(row.getInt64("id")),
                                                     channelNumber, channelType);
    // The setters may emit dataChanged here, but nobody is connected yet: the record was made just
    // above and has not been handed out.
    record->setIndexInBank(row.getInt("indexInBank"));
    record->setAssignedBankNumber(row.getInt("assignedBankNumber"));
    record->setPinnedIndex(row.getInt("pinnedIndex"));
    return record;
}

} // namespace OrvennaDatabase
