#include "database/repositories/instances/SqlSoloChannelRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include <QString>

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlSoloChannelRepository::SqlSoloChannelRepository(ISessionDatabase *database,
                                                   std::shared_ptr<IIdentityProvider> identityProvider)
    : SqlRepository(database,
                    QStringLiteral("AND type = %1").arg(int(OrvennaCore::SoloChannelType)).toStdString(),
                    std::move(identityProvider), columnMapping())
{}

std::shared_ptr<OrvennaCore::ISoloChannelData>
SqlSoloChannelRepository::makeData(quint64 id, quint64 snapshotId, OrvennaCore::ISoloChannel *entity)
{
    return std::make_shared<SqlSoloChannelData>(id, snapshotId, entity->channelNumber(),
                                                OrvennaCore::SoloChannelType);
}

SqlSoloChannelRepository::Definition SqlSoloChannelRepository::columnMapping()
{
    return SqlRepositoryBuilder("Channel")
        .withKeys<SqlSoloChannelData, OrvennaCore::ISoloChannel>(
            IdFunctionBinding<SqlSoloChannelData>(), snapshotIdBinding<SqlSoloChannelData>(),
            constructedFrom<SqlSoloChannelData>(ConstructorArgument<quint16>("channelNumber"),
                                                ConstructorArgument<OrvennaCore::ChannelType>("type")),
            key("type", &SqlSoloChannelData::channelType,
                &Orvenna::Core::IControlGroupMember::memberChannelType),
            key("channelNumber", &SqlSoloChannelData::channelNumber,
                &Orvenna::Core::IControlGroupMember::channelNumber))
        .withProperties(property("eqDynamicsOrder", &SqlSoloChannelData::m_eqDynamicsOrder),
                        property("preFaderListenEnabled", &SqlSoloChannelData::m_preFaderListenEnabled),
                        property("soloMode", &SqlSoloChannelData::m_soloMode),
                        property("mute", &SqlSoloChannelData::m_mute),
                        property("gain", &SqlSoloChannelData::m_gain),
                        property("stereoMode", &SqlSoloChannelData::m_stereoMode),
                        property("name", &SqlSoloChannelData::m_name))
        .build();
}

} // namespace OrvennaDatabase
