/*
 * Maps bus, master and matrix channels to their rows in table Channel. The type condition given to
 * the base class separates them from the other channels in that table. makeData creates a record
 * from a live channel, while the factory in the mapping takes the same two constructor values,
 * channel number and type, from the columns of a row.
 */
#include "database/repositories/instances/SqlBusChannelRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include <QString>

namespace OrvennaDatabase {

using namespace Orvenna::Database;

// The condition starts with AND, so it only works appended to an existing WHERE condition. It
// lists the three enumeration values as numbers, 1, 3 and 4. The identity provider comes from the
// caller: SqlControlGroupChannelRepository also writes to Channel, and the ids of both must not
// collide.
SqlBusChannelRepository::SqlBusChannelRepository(ISessionDatabase *database,
                                                 std::shared_ptr<IIdentityProvider> identityProvider)
    : SqlRepository(database,
                    QStringLiteral("AND type IN (%1, %2, %3)")
                        .arg(int(OrvennaCore::BusChannelType))
                        .arg(int(OrvennaCore::MasterChannelType))
                        .arg(int(OrvennaCore::MatrixChannelType))
                        .toStdString(),
                    std::move(identityProvider), columnMapping())
{}

// The entity is dereferenced and must not be null. Its type is asked for because three channel
// types share this repository.
std::shared_ptr<OrvennaCore::IBusChannelData>
SqlBusChannelRepository::makeData(quint64 id, quint64 snapshotId, OrvennaCore::IBusChannel *entity)
{
    return std::make_shared<SqlBusChannelData>(id, snapshotId, entity->channelNumber(),
                                               entity->memberChannelType());
}

// The two orders differ on purpose of use: the constructor arguments follow the record's
// constructor, number before type, while the keys set the INSERT order, type before number.
SqlBusChannelRepository::Definition SqlBusChannelRepository::columnMapping()
{
    return SqlRepositoryBuilder("Channel")
        .withKeys<SqlBusChannelData, OrvennaCore::IBusChannel>(
            IdFunctionBinding<SqlBusChannelData>(), snapshotIdBinding<SqlBusChannelData>(),
            constructedFrom<SqlBusChannelData>(ConstructorArgument<quint16>("channelNumber"),
                                               ConstructorArgument<OrvennaCore::ChannelType>("type")),
            key("type", &SqlBusChannelData::channelType,
                &Orvenna::Core::IControlGroupMember::memberChannelType),
            key("channelNumber", &SqlBusChannelData::channelNumber,
                &Orvenna::Core::IControlGroupMember::channelNumber))
        .withProperties(property("eqDynamicsOrder", &SqlBusChannelData::m_eqDynamicsOrder),
                        property("soloTargetBus", &SqlBusChannelData::m_soloTargetBus),
                        property("busMode", &SqlBusChannelData::m_busMode),
                        property("gangId", &SqlBusChannelData::m_gangId),
                        property("mute", &SqlBusChannelData::m_mute),
                        value("faderCrossfade", &SqlBusChannelData::m_faderCrossfade),
                        property("gain", &SqlBusChannelData::m_gain),
                        property("stereoMode", &SqlBusChannelData::m_stereoMode),
                        property("name", &SqlBusChannelData::m_name))
        .build();
}

} // namespace OrvennaDatabase
