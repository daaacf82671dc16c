/*
 * Maps input channels to table Channel and limits itself to the rows of one channel type. That
 * type is applied in two places that must agree: the constructor's SQL filter, and makeData, which
 * puts the same constant into each new record. The id source comes from the caller and the column
 * layout from columnMapping.
 */
#include "database/repositories/instances/SqlInputChannelRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include <QString>

namespace OrvennaDatabase {

using namespace Orvenna::Database;

// The filter starts with AND, so it has to follow an existing condition. Casting the enum to int
// makes arg insert its number: a value of 0 gives "AND type = 0". Taking the provider as a
// parameter lets the caller use one id source for several repositories on the table.
SqlInputChannelRepository::SqlInputChannelRepository(ISessionDatabase *database,
                                                     std::shared_ptr<IIdentityProvider> identityProvider)
    : SqlRepository(database,
                    QStringLiteral("AND type = %1").arg(int(OrvennaCore::InputChannelType)).toStdString(),
                    std::move(identityProvider), columnMapping())
{}

std::shared_ptr<OrvennaCore::IInputChannelData>
SqlInputChannelRepository::makeData(quint64 id, quint64 snapshotId, OrvennaCore::IInputChannel *entity)
{
    // The type is the constant rather than the entity's memberChannelType, so a record made here
    // matches the constructor's filter.
    return std::make_shared<SqlInputChannelData>(id, snapshotId, entity->channelNumber(),
                                                 OrvennaCore::InputChannelType);
}

SqlInputChannelRepository::Definition SqlInputChannelRepository::columnMapping()
{
    // Both entity getters are named through IControlGroupMember, and the type column pairs
    // channelType of the record with memberChannelType of the entity.
    return SqlRepositoryBuilder("Channel")
        .withKeys<SqlInputChannelData, OrvennaCore::IInputChannel>(
            IdFunctionBinding<SqlInputChannelData>(), snapshotIdBinding<SqlInputChannelData>(),
            constructedFrom<SqlInputChannelData>(ConstructorArgument<quint16>("channelNumber"),
                                                 ConstructorArgument<OrvennaCore::ChannelType>("type")),
            key("type", &SqlInputChannelData::channelType,
                &Orvenna::Core::IControlGroupMember::memberChannelType),
            key("channelNumber", &SqlInputChannelData::channelNumber,
                &Orvenna::Core::IControlGroupMember::channelNumber))
        .withProperties(property("automixerWeight", &SqlInputChannelData::m_automixerWeight),
                        property("automixerMode", &SqlInputChannelData::m_automixerMode),
                        property("eqDynamicsOrder", &SqlInputChannelData::m_eqDynamicsOrder),
                        property("soloTargetBus", &SqlInputChannelData::m_soloTargetBus),
                        property("controlGroupMemberIds", &SqlInputChannelData::m_controlGroupMemberIds),
                        property("gangId", &SqlInputChannelData::m_gangId),
                        property("mute", &SqlInputChannelData::m_mute),
                        value("faderCrossfade", &SqlInputChannelData::m_faderCrossfade),
                        property("gain", &SqlInputChannelData::m_gain),
                        property("stereoMode", &SqlInputChannelData::m_stereoMode),
                        property("name", &SqlInputChannelData::m_name))
        .build();
}

} // namespace OrvennaDatabase
