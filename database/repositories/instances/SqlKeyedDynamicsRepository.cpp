/*
 * Maps keyed dynamics blocks to the rows of table Dynamics that carry their dynamics type. The
 * constructor's filter and the constant in makeData must stay in step, or new records would not
 * match the filter. The id source comes from the caller, and SqlMultiBandDynamicsRepository, which
 * maps to the same table, takes one in the same way.
 */
#include "database/repositories/instances/SqlKeyedDynamicsRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include <QString>

namespace OrvennaDatabase {

using namespace Orvenna::Database;

// The enum's number replaces %1, so a value of 1 gives "AND dynamicsType = 1", a fragment that
// needs a condition before it.
SqlKeyedDynamicsRepository::SqlKeyedDynamicsRepository(ISessionDatabase *database,
                                                       std::shared_ptr<IIdentityProvider> identityProvider)
    : SqlRepository(
          database,
          QStringLiteral("AND dynamicsType = %1").arg(int(OrvennaCore::KeyedDynamicsType)).toStdString(),
          std::move(identityProvider), columnMapping())
{}

std::shared_ptr<OrvennaCore::IKeyedDynamicsData>
SqlKeyedDynamicsRepository::makeData(quint64 id, quint64 snapshotId, OrvennaCore::IKeyedDynamics *entity)
{
    return std::make_shared<SqlKeyedDynamicsData>(id, snapshotId, entity->channelNumber(),
                                                  entity->channelType(), OrvennaCore::KeyedDynamicsType);
}

SqlKeyedDynamicsRepository::Definition SqlKeyedDynamicsRepository::columnMapping()
{
    // Bound with recordKey, dynamicsType has a getter of the record only, since makeData fixes the
    // value and does not ask the entity for it. The two channel keys have a getter on both sides.
    return SqlRepositoryBuilder("Dynamics")
        .withKeys<SqlKeyedDynamicsData, OrvennaCore::IKeyedDynamics>(
            IdFunctionBinding<SqlKeyedDynamicsData>(), snapshotIdBinding<SqlKeyedDynamicsData>(),
            constructedFrom<SqlKeyedDynamicsData>(
                ConstructorArgument<quint16>("channelNumber"),
                ConstructorArgument<OrvennaCore::ChannelType>("channelType"),
                ConstructorArgument<OrvennaCore::DynamicsType>("dynamicsType")),
            recordKey("dynamicsType", &SqlKeyedDynamicsData::dynamicsType),
            key("channelType", &SqlKeyedDynamicsData::channelType, &OrvennaCore::IKeyedDynamics::channelType),
            key("channelNumber", &SqlKeyedDynamicsData::channelNumber,
                &OrvennaCore::IKeyedDynamics::channelNumber))
        .withProperties(property("sideChainEnabled", &SqlKeyedDynamicsData::m_sideChainEnabled),
                        property("mode", &SqlKeyedDynamicsData::m_mode),
                        property("enabled", &SqlKeyedDynamicsData::m_enabled))
        .build();
}

} // namespace OrvennaDatabase
