/*
 * Maps equaliser bands to table EqualiserBand, where channel number, channel type and band number
 * form the key within a snapshot. The constructor derives the id source and the base's definition
 * from columnMapping, and makeData turns an entity's three key values into a new record. Settings
 * such as gain and frequency are not copied by makeData but are bound as properties.
 */
#include "database/repositories/instances/SqlEqualiserBandRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include "database/IdentityProvider.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

// The mapping can be called here because it is static and uses no member, at a point where the
// base is not yet constructed.
SqlEqualiserBandRepository::SqlEqualiserBandRepository(ISessionDatabase *database)
    : SqlRepository(database, std::string(),
                    std::make_shared<IdentityProvider>(columnMapping().tableName, database), columnMapping())
{}

std::shared_ptr<Orvenna::Core::IEqualiserBandData>
SqlEqualiserBandRepository::makeData(quint64 id, quint64 snapshotId, OrvennaCore::IEqualiserBand *entity)
{
    // The order must match the constructor arguments in columnMapping: channel number, channel
    // type, band number. Both numbers are integers there, so the compiler need not notice a swap.
    return std::make_shared<SqlEqualiserBandData>(id, snapshotId, entity->channelNumber(),
                                                  entity->channelType(), entity->bandNumber());
}

SqlEqualiserBandRepository::Definition SqlEqualiserBandRepository::columnMapping()
{
    // Keys are listed in the reverse order of the constructor arguments. Each key carries its own
    // column name and getters, whereas the constructor list has to follow the parameters of the
    // record. The band number is a quint8, so it must lie in 0 to 255.
    return SqlRepositoryBuilder("EqualiserBand")
        .withKeys<SqlEqualiserBandData, OrvennaCore::IEqualiserBand>(
            IdFunctionBinding<SqlEqualiserBandData>(), snapshotIdBinding<SqlEqualiserBandData>(),
            constructedFrom<SqlEqualiserBandData>(
                ConstructorArgument<quint16>("channelNumber"),
                ConstructorArgument<OrvennaCore::ChannelType>("channelType"),
                ConstructorArgument<quint8>("bandNumber")),
            key("bandNumber", &SqlEqualiserBandData::bandNumber, &OrvennaCore::IEqualiserBand::bandNumber),
            key("channelType", &SqlEqualiserBandData::channelType, &OrvennaCore::IEqualiserBand::channelType),
            key("channelNumber", &SqlEqualiserBandData::channelNumber,
                &OrvennaCore::IEqualiserBand::channelNumber))
        .withProperties(property("dynamicsRelease", &SqlEqualiserBandData::m_dynamicsRelease),
                        property("dynamicsAttack", &SqlEqualiserBandData::m_dynamicsAttack),
                        property("dynamicsRatio", &SqlEqualiserBandData::m_dynamicsRatio),
                        property("dynamicsThreshold", &SqlEqualiserBandData::m_dynamicsThreshold),
                        property("dynamicsMode", &SqlEqualiserBandData::m_dynamicsMode),
                        property("dynamicsEnabled", &SqlEqualiserBandData::m_dynamicsEnabled),
                        property("bandType", &SqlEqualiserBandData::m_bandType),
                        property("qvalue", &SqlEqualiserBandData::m_qvalue),
                        property("frequency", &SqlEqualiserBandData::m_frequency),
                        property("gain", &SqlEqualiserBandData::m_gain),
                        property("name", &SqlEqualiserBandData::m_name))
        .build();
}

} // namespace OrvennaDatabase
