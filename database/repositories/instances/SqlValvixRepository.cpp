#include "database/repositories/instances/SqlValvixRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlValvixRepository::SqlValvixRepository(ISessionDatabase *database)
    : SqlRepository(database, columnMapping())
{}

std::shared_ptr<OrvennaCore::IValvixData> SqlValvixRepository::makeData(quint64 id, quint64 snapshotId,
                                                                        OrvennaCore::IValvix *entity)
{
    return std::make_shared<SqlValvixData>(id, snapshotId, entity->channelNumber(), entity->channelType());
}

SqlValvixRepository::Definition SqlValvixRepository::columnMapping()
{
    return SqlRepositoryBuilder("Valvix")
        .withKeys<SqlValvixData, OrvennaCore::IValvix>(
            IdFunctionBinding<SqlValvixData>(), snapshotIdBinding<SqlValvixData>(),
            constructedFrom<SqlValvixData>(ConstructorArgument<quint16>("channelNumber"),
                                           ConstructorArgument<OrvennaCore::ChannelType>("channelType")),
            key("channelType", &SqlValvixData::channelType, &OrvennaCore::IValvix::channelType),
            key("channelNumber", &SqlValvixData::channelNumber, &OrvennaCore::IValvix::channelNumber))
        .withProperties(property("drive", &SqlValvixData::m_drive), property("bias", &SqlValvixData::m_bias),
                        property("enabled", &SqlValvixData::m_enabled))
        .build();
}

} // namespace OrvennaDatabase
