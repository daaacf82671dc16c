/*
 * Maps control-group channels to their rows in table Channel. A condition on the type column keeps
 * the repository to its own rows, since bus channels are stored in the same table. Records made
 * from a live channel and records read from a row both receive a channel number and a type.
 */
#include "database/repositories/instances/SqlControlGroupChannelRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include <QString>

namespace OrvennaDatabase {

using namespace Orvenna::Database;

// For type 2 the condition reads AND type = 2, a fragment that needs a WHERE condition in front of
// it. The identity provider is handed in because SqlBusChannelRepository inserts into Channel too,
// and both need distinct ids.
SqlControlGroupChannelRepository::SqlControlGroupChannelRepository(
    ISessionDatabase *database, std::shared_ptr<IIdentityProvider> identityProvider)
    : SqlRepository(
          database,
          QStringLiteral("AND type = %1").arg(int(OrvennaCore::ControlGroupChannelType)).toStdString(),
          std::move(identityProvider), columnMapping())
{}

// The type is a constant here, not asked of the entity, so a new record always matches the
// condition set in the constructor. The entity must not be null.
std::shared_ptr<OrvennaCore::IControlGroupChannelData>
SqlControlGroupChannelRepository::makeData(quint64 id, quint64 snapshotId,
                                           OrvennaCore::IControlGroupChannel *entity)
{
    return std::make_shared<SqlControlGroupChannelData>(id, snapshotId, entity->channelNumber(),
                                                        OrvennaCore::ControlGroupChannelType);
}

// The keys are written to the INSERT as type, channelNumber, but the factory arguments stay in the
// order of the record's constructor, channelNumber, type.
SqlControlGroupChannelRepository::Definition SqlControlGroupChannelRepository::columnMapping()
{
    return SqlRepositoryBuilder("Channel")
        .withKeys<SqlControlGroupChannelData, OrvennaCore::IControlGroupChannel>(
            IdFunctionBinding<SqlControlGroupChannelData>(), snapshotIdBinding<SqlControlGroupChannelData>(),
            constructedFrom<SqlControlGroupChannelData>(
                ConstructorArgument<quint16>("channelNumber"),
                ConstructorArgument<OrvennaCore::ChannelType>("type")),
            key("type", &SqlControlGroupChannelData::channelType,
                &Orvenna::Core::IControlGroupMember::memberChannelType),
            key("channelNumber", &SqlControlGroupChannelData::channelNumber,
                &Orvenna::Core::IControlGroupMember::channelNumber))
        .withProperties(
            property("controlGroupControlMode", &SqlControlGroupChannelData::m_controlGroupControlMode),
            property("controlGroupMemberIds", &SqlControlGroupChannelData::m_controlGroupMemberIds),
            property("mute", &SqlControlGroupChannelData::m_mute),
            value("faderCrossfade", &SqlControlGroupChannelData::m_faderCrossfade),
            property("gain", &SqlControlGroupChannelData::m_gain),
            property("stereoMode", &SqlControlGroupChannelData::m_stereoMode),
            property("name", &SqlControlGroupChannelData::m_name))
        .build();
}

} // namespace OrvennaDatabase
