#include "database/repositories/instances/SqlSenderSocketRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"
#include "database/repositories/records/InputSocketTypes.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlSenderSocketRepository::SqlSenderSocketRepository(ISessionDatabase *database)
    : SqlRepository(database, columnMapping())
{}

std::shared_ptr<OrvennaCore::ISenderSocketData>
SqlSenderSocketRepository::makeData(quint64 id, quint64 snapshotId, OrvennaCore::ISenderSocket *entity)
{
    return std::make_shared<SqlSenderSocketData>(id, snapshotId, entity->socketInfoId());
}

SqlSenderSocketRepository::Definition SqlSenderSocketRepository::columnMapping()
{
    return SqlRepositoryBuilder("SenderSocket")
        .withKeys<SqlSenderSocketData, OrvennaCore::ISenderSocket>(
            IdFunctionBinding<SqlSenderSocketData>(), snapshotIdBinding<SqlSenderSocketData>(),
            constructedFrom<SqlSenderSocketData>(ConstructorArgument<quint64>("socketId")),
            key("socketId", &SqlSenderSocketData::socketId, &OrvennaCore::ISenderSocket::socketInfoId))
        .withProperties(property("socketSwitchedToMic", &SqlSenderSocketData::m_socketSwitchedToMic),
                        property("padEnabled", &SqlSenderSocketData::m_padEnabled),
                        property("frequency", &SqlSenderSocketData::m_frequency),
                        property("sampleRateConvert", &SqlSenderSocketData::m_sampleRateConvert),
                        property("gain", &SqlSenderSocketData::m_gain),
                        property("trim", &SqlSenderSocketData::m_trim),
                        property("phantomPower", &SqlSenderSocketData::m_phantomPower))
        .build();
}

void SqlSenderSocketRepository::socketInfoDeleted(quint64 id, int socketType)
{
    if (isInputSocketType(socketType))
        dropCachedRecordsWhere([id](const SqlSenderSocketData &record) { return record.socketId() == id; });
}

} // namespace OrvennaDatabase
