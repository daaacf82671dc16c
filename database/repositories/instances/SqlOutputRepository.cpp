#include "database/repositories/instances/SqlOutputRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlOutputRepository::SqlOutputRepository(ISessionDatabase *database)
    : SqlRepository(database, columnMapping())
{}

std::shared_ptr<OrvennaCore::IOutputData> SqlOutputRepository::makeData(quint64 id, quint64 snapshotId,
                                                                        OrvennaCore::IOutput *entity)
{
    return std::make_shared<SqlOutputData>(id, snapshotId, entity->channelNumber(), entity->channelType());
}

SqlOutputRepository::Definition SqlOutputRepository::columnMapping()
{
    return SqlRepositoryBuilder("Output")
        .withKeys<SqlOutputData, OrvennaCore::IOutput>(
            IdFunctionBinding<SqlOutputData>(), snapshotIdBinding<SqlOutputData>(),
            constructedFrom<SqlOutputData>(ConstructorArgument<quint16>("channelNumber"),
                                           ConstructorArgument<OrvennaCore::ChannelType>("channelType")),
            key("channelType", &SqlOutputData::channelType, &OrvennaCore::IOutput::channelType),
            key("channelNumber", &SqlOutputData::channelNumber, &OrvennaCore::IOutput::channelNumber))
        .withProperties(property("position", &SqlOutputData::m_position),
                        property("trim", &SqlOutputData::m_trim))
        .build();
}

} // namespace OrvennaDatabase
