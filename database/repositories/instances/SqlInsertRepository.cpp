/*
 * Maps insert points to table InsertData, with the insert type as a third key beside channel
 * number and channel type, so one channel can have several rows in a snapshot. makeData builds a
 * record from these three values, and columnMapping names the same three as constructor arguments
 * and as keys.
 */
#include "database/repositories/instances/SqlInsertRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

// Uses the base constructor that takes just the database and the mapping, so no filter or id
// source is chosen here.
SqlInsertRepository::SqlInsertRepository(ISessionDatabase *database)
    : SqlRepository(database, columnMapping())
{}

std::shared_ptr<OrvennaCore::IInsertData> SqlInsertRepository::makeData(quint64 id, quint64 snapshotId,
                                                                        OrvennaCore::IInsert *entity)
{
    // The cast turns the entity's value into the enum InsertType without a range check, so the
    // entity must already deliver a valid one.
    return std::make_shared<SqlInsertData>(id, snapshotId, entity->channelNumber(), entity->channelType(),
                                           static_cast<OrvennaCore::InsertType>(entity->insertType()));
}

SqlInsertRepository::Definition SqlInsertRepository::columnMapping()
{
    return SqlRepositoryBuilder("InsertData")
        .withKeys<SqlInsertData, OrvennaCore::IInsert>(
            IdFunctionBinding<SqlInsertData>(), snapshotIdBinding<SqlInsertData>(),
            constructedFrom<SqlInsertData>(ConstructorArgument<quint16>("channelNumber"),
                                           ConstructorArgument<OrvennaCore::ChannelType>("channelType"),
                                           ConstructorArgument<OrvennaCore::InsertType>("insertType")),
            key("insertType", &SqlInsertData::insertType, &OrvennaCore::IInsert::insertType),
            key("channelType", &SqlInsertData::channelType, &OrvennaCore::IInsert::channelType),
            key("channelNumber", &SqlInsertData::channelNumber, &OrvennaCore::IInsert::channelNumber))
        .withProperties(property("returnTrim", &SqlInsertData::m_returnTrim),
                        property("sendTrim", &SqlInsertData::m_sendTrim),
                        property("enabled", &SqlInsertData::m_enabled))
        .build();
}

} // namespace OrvennaDatabase
