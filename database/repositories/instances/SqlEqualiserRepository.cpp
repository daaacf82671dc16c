/*
 * Ties equalisers to table Equaliser, with one key per channel number and channel type. Columns,
 * constructor arguments and getters are described once in columnMapping, which the constructor
 * uses for the base and for the id source's table name, while makeData creates the record for an
 * entity.
 */
#include "database/repositories/instances/SqlEqualiserRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include "database/IdentityProvider.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlEqualiserRepository::SqlEqualiserRepository(ISessionDatabase *database)
    : SqlRepository(database, std::string(),
                    std::make_shared<IdentityProvider>(columnMapping().tableName, database), columnMapping())
{}

std::shared_ptr<OrvennaCore::IEqualiserData> SqlEqualiserRepository::makeData(quint64 id, quint64 snapshotId,
                                                                              OrvennaCore::IEqualiser *entity)
{
    // The enabled setting is not passed, so this call hands over just the identity and the channel
    // key.
    return std::make_shared<SqlEqualiserData>(id, snapshotId, entity->channelNumber(), entity->channelType());
}

SqlEqualiserRepository::Definition SqlEqualiserRepository::columnMapping()
{
    // With the channel type in the key, number 1 of two different types gives two distinct keys.
    return SqlRepositoryBuilder("Equaliser")
        .withKeys<SqlEqualiserData, OrvennaCore::IEqualiser>(
            IdFunctionBinding<SqlEqualiserData>(), snapshotIdBinding<SqlEqualiserData>(),
            constructedFrom<SqlEqualiserData>(ConstructorArgument<quint16>("channelNumber"),
                                              ConstructorArgument<OrvennaCore::ChannelType>("channelType")),
            key("channelType", &SqlEqualiserData::channelType, &OrvennaCore::IEqualiser::channelType),
            key("channelNumber", &SqlEqualiserData::channelNumber, &OrvennaCore::IEqualiser::channelNumber))
        .withProperties(property("enabled", &SqlEqualiserData::m_enabled))
        .build();
}

} // namespace OrvennaDatabase
