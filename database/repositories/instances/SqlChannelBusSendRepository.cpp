/*
 * Maps the sends from channels to buses to table ChannelBusSend. A send is identified within its
 * snapshot by channel number, channel type and bus, and these three values are both the keys of
 * the mapping and the constructor arguments of the record.
 */
#include "database/repositories/instances/SqlChannelBusSendRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include "database/IdentityProvider.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

// The IdentityProvider is created here for this table alone, using the table name from a separate
// columnMapping call.
SqlChannelBusSendRepository::SqlChannelBusSendRepository(ISessionDatabase *database)
    : SqlRepository(database, std::string(),
                    std::make_shared<IdentityProvider>(columnMapping().tableName, database), columnMapping())
{}

// The entity must not be null. The cast to quint16 keeps the low 16 bits, so a channel number of
// 65537 would become 1.
std::shared_ptr<OrvennaCore::IChannelBusSendData>
SqlChannelBusSendRepository::makeData(quint64 id, quint64 snapshotId, OrvennaCore::IChannelBusSend *entity)
{
    return std::make_shared<SqlChannelBusSendData>(id, snapshotId, quint16(entity->channelNumber()),
                                                   OrvennaCore::ChannelType(entity->channelType()),
                                                   entity->busNumber());
}

// The constructor arguments must stay in the constructor's order. channelNumber and busId are both
// quint16, so exchanging them would still compile and swap the two values. Column busId is
// compared with the entity's busNumber.
SqlChannelBusSendRepository::Definition SqlChannelBusSendRepository::columnMapping()
{
    return SqlRepositoryBuilder("ChannelBusSend")
        .withKeys<SqlChannelBusSendData, OrvennaCore::IChannelBusSend>(
            IdFunctionBinding<SqlChannelBusSendData>(), snapshotIdBinding<SqlChannelBusSendData>(),
            constructedFrom<SqlChannelBusSendData>(
                ConstructorArgument<quint16>("channelNumber"),
                ConstructorArgument<OrvennaCore::ChannelType>("channelType"),
                ConstructorArgument<quint16>("busId")),
            key("busId", &SqlChannelBusSendData::busId, &OrvennaCore::IChannelBusSend::busNumber),
            key("channelType", &SqlChannelBusSendData::channelType,
                &OrvennaCore::IChannelBusSend::channelType),
            key("channelNumber", &SqlChannelBusSendData::channelNumber,
                &OrvennaCore::IChannelBusSend::channelNumber))
        .withProperties(property("panLinked", &SqlChannelBusSendData::m_panLinked),
                        property("sendPosition", &SqlChannelBusSendData::m_sendPosition),
                        property("enabledInGroupMode", &SqlChannelBusSendData::m_enabledInGroupMode),
                        property("enabledInAuxMode", &SqlChannelBusSendData::m_enabledInAuxMode),
                        property("gainInAuxMode", &SqlChannelBusSendData::m_gainInAuxMode))
        .build();
}

} // namespace OrvennaDatabase
