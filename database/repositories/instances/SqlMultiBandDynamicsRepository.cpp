/*
 * Maps multi-band dynamics blocks to table Dynamics, which SqlKeyedDynamicsRepository maps to as
 * well. A type constant marks the rows that belong here: it goes into the filter given to the base
 * and into each record from makeData. Channel number and type are read from the entity, while mode
 * and enabled are bound as properties.
 */
#include "database/repositories/instances/SqlMultiBandDynamicsRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include <QString>

namespace OrvennaDatabase {

using namespace Orvenna::Database;

// Taking the id source as a parameter lets both repositories on table Dynamics share one provider.
// The int cast makes the filter hold the type's number.
SqlMultiBandDynamicsRepository::SqlMultiBandDynamicsRepository(
    ISessionDatabase *database, std::shared_ptr<IIdentityProvider> identityProvider)
    : SqlRepository(
          database,
          QStringLiteral("AND dynamicsType = %1").arg(int(OrvennaCore::MultiBandDynamicsType)).toStdString(),
          std::move(identityProvider), columnMapping())
{}

std::shared_ptr<OrvennaCore::IMultiBandDynamicsData>
SqlMultiBandDynamicsRepository::makeData(quint64 id, quint64 snapshotId,
                                         OrvennaCore::IMultiBandDynamics *entity)
{
    // The constant gives the record the type that the constructor's filter selects. As the type is
    // also a key, one channel can have a row of each dynamics type in a snapshot.
    return std::make_shared<SqlMultiBandDynamicsData>(
        id, snapshotId, entity->channelNumber(), entity->channelType(), OrvennaCore::MultiBandDynamicsType);
}

SqlMultiBandDynamicsRepository::Definition SqlMultiBandDynamicsRepository::columnMapping()
{
    // No entity getter is bound to dynamicsType; a record gets it as its last constructor
    // argument, after channel number and channel type.
    return SqlRepositoryBuilder("Dynamics")
        .withKeys<SqlMultiBandDynamicsData, OrvennaCore::IMultiBandDynamics>(
            IdFunctionBinding<SqlMultiBandDynamicsData>(), snapshotIdBinding<SqlMultiBandDynamicsData>(),
            constructedFrom<SqlMultiBandDynamicsData>(
                ConstructorArgument<quint16>("channelNumber"),
                ConstructorArgument<OrvennaCore::ChannelType>("channelType"),
                ConstructorArgument<OrvennaCore::DynamicsType>("dynamicsType")),
            recordKey("dynamicsType", &SqlMultiBandDynamicsData::dynamicsType),
            key("channelType", &SqlMultiBandDynamicsData::channelType,
                &OrvennaCore::IMultiBandDynamics::channelType),
            key("channelNumber", &SqlMultiBandDynamicsData::channelNumber,
                &OrvennaCore::IMultiBandDynamics::channelNumber))
        .withProperties(property("mode", &SqlMultiBandDynamicsData::m_mode),
                        property("enabled", &SqlMultiBandDynamicsData::m_enabled))
        .build();
}

} // namespace OrvennaDatabase
