#include "database/repositories/instances/SqlPassbandRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlPassbandRepository::SqlPassbandRepository(ISessionDatabase *database)
    : SqlRepository(database, columnMapping())
{}

std::shared_ptr<OrvennaCore::IPassbandData> SqlPassbandRepository::makeData(quint64 id, quint64 snapshotId,
                                                                            OrvennaCore::IPassband *entity)
{
    return std::make_shared<SqlPassbandData>(id, snapshotId, entity->channelNumber(), entity->channelType(),
                                             entity->passbandType());
}

SqlPassbandRepository::Definition SqlPassbandRepository::columnMapping()
{
    return SqlRepositoryBuilder("Passband")
        .withKeys<SqlPassbandData, OrvennaCore::IPassband>(
            IdFunctionBinding<SqlPassbandData>(), snapshotIdBinding<SqlPassbandData>(),
            constructedFrom<SqlPassbandData>(ConstructorArgument<quint16>("channelNumber"),
                                             ConstructorArgument<OrvennaCore::ChannelType>("channelType"),
                                             ConstructorArgument<OrvennaCore::PassbandType>("passbandType")),
            key("passbandType", &SqlPassbandData::passbandType, &OrvennaCore::IPassband::passbandType),
            key("channelType", &SqlPassbandData::channelType, &OrvennaCore::IPassband::channelType),
            key("channelNumber", &SqlPassbandData::channelNumber, &OrvennaCore::IPassband::channelNumber))
        .withProperties(property("lowPassFrequency", &SqlPassbandData::m_lowPassFrequency),
                        property("lowPassEnabled", &SqlPassbandData::m_lowPassEnabled),
                        property("highPassFrequency", &SqlPassbandData::m_highPassFrequency),
                        property("highPassEnabled", &SqlPassbandData::m_highPassEnabled))
        .build();
}

} // namespace OrvennaDatabase
