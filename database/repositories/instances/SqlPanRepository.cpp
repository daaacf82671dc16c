#include "database/repositories/instances/SqlPanRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include "database/IdentityProvider.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlPanRepository::SqlPanRepository(ISessionDatabase *database)
    : SqlRepository(database, std::string(),
                    std::make_shared<IdentityProvider>(columnMapping().tableName, database), columnMapping())
{}

std::shared_ptr<OrvennaCore::IPanData> SqlPanRepository::makeData(quint64 id, quint64 snapshotId,
                                                                  Orvenna::Core::IPanner *entity)
{
    return std::make_shared<SqlPanData>(id, snapshotId, entity->channelNumber(),
                                        OrvennaCore::ChannelType(entity->channelType()), entity->parentId(),
                                        entity->panType());
}

SqlPanRepository::Definition SqlPanRepository::columnMapping()
{
    return SqlRepositoryBuilder("Pan")
        .withKeys<SqlPanData, Orvenna::Core::IPanner>(
            IdFunctionBinding<SqlPanData>(), snapshotIdBinding<SqlPanData>(),
            constructedFrom<SqlPanData>(ConstructorArgument<quint16>("channelNumber"),
                                        ConstructorArgument<OrvennaCore::ChannelType>("channelType"),
                                        ConstructorArgument<quint16>("parentId"),
                                        ConstructorArgument<int>("panType")),
            key("panType", &SqlPanData::panType, &Orvenna::Core::IPanner::panType),
            key("parentId", &SqlPanData::parentId, &Orvenna::Core::IPanner::parentId),
            key("channelType", &SqlPanData::channelType, &Orvenna::Core::IPanner::channelType),
            key("channelNumber", &SqlPanData::channelNumber, &Orvenna::Core::IPanner::channelNumber))
        .withProperties(property("lrmSendGain", &SqlPanData::m_lrmSendGain),
                        property("lcrBlend", &SqlPanData::m_lcrBlend),
                        property("balance", &SqlPanData::m_balance))
        .build();
}

} // namespace OrvennaDatabase
