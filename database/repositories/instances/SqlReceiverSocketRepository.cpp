#include "database/repositories/instances/SqlReceiverSocketRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"
#include "database/repositories/records/InputSocketTypes.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlReceiverSocketRepository::SqlReceiverSocketRepository(ISessionDatabase *database)
    : SqlRepository(database, columnMapping())
{}

SqlReceiverSocketRepository::~SqlReceiverSocketRepository()
{
    stopObservingDatabase();
}

std::shared_ptr<OrvennaCore::IReceiverSocketData>
SqlReceiverSocketRepository::makeData(quint64 id, quint64 snapshotId, OrvennaCore::IReceiverSocket *entity)
{
    return std::make_shared<SqlReceiverSocketData>(id, snapshotId, entity->socketInfoId());
}

SqlReceiverSocketRepository::Definition SqlReceiverSocketRepository::columnMapping()
{
    return SqlRepositoryBuilder("ReceiverSocket")
        .withKeys<SqlReceiverSocketData, OrvennaCore::IReceiverSocket>(
            IdFunctionBinding<SqlReceiverSocketData>(), snapshotIdBinding<SqlReceiverSocketData>(),
            constructedFrom<SqlReceiverSocketData>(ConstructorArgument<quint64>("socketId")),
            key("socketId", &SqlReceiverSocketData::socketId, &OrvennaCore::IReceiverSocket::socketInfoId))
        .withProperties(property("routedSocketId", &SqlReceiverSocketData::m_routedSocketId))
        .build();
}

void SqlReceiverSocketRepository::socketInfoDeleted(quint64 id, int socketType)
{
    if (!isInputSocketType(socketType)) {
        dropCachedRecordsWhere([id](const SqlReceiverSocketData &record) { return record.socketId() == id; });
        return;
    }
    const auto routed =
        cachedRecordsWhere([id](const SqlReceiverSocketData &record) { return record.routesTo(id); });
    for (const std::shared_ptr<SqlReceiverSocketData> &record : routed)
        record->dropRoute(id);
    clearStoredRoutes(id);
}

void SqlReceiverSocketRepository::clearStoredRoutes(quint64 socketId)
{
    const auto queue = [this, socketId](QueryId queryId, const std::string &parameter) {
        if (queryId == noQueryId)
            return;
        SqLiteBindings bindings(socketId, 1);
        bindings.bind(parameter, static_cast<unsigned long long>(socketId));
        database()->execute(queryId, std::move(bindings));
    };
    queue(m_clearRouteQueryId.load(), ":routedSocketId");
    queue(m_clearSavedRouteQueryId.load(), ":routedSocketId_saved");
}

void SqlReceiverSocketRepository::databaseOpened(IQueryRepository &queries)
{
    SqlRepository::databaseOpened(queries);
    m_clearRouteQueryId.store(registerStatement(
        queries, QueryType::Update,
        "UPDATE ReceiverSocket SET routedSocketId = 0 WHERE routedSocketId = :routedSocketId"));
    m_clearSavedRouteQueryId.store(registerStatement(queries, QueryType::Update,
                                                     "UPDATE ReceiverSocket SET routedSocketId_saved = 0 "
                                                     "WHERE routedSocketId_saved = :routedSocketId_saved"));
}

void SqlReceiverSocketRepository::databaseClosed()
{
    m_clearRouteQueryId.store(noQueryId);
    m_clearSavedRouteQueryId.store(noQueryId);
    SqlRepository::databaseClosed();
}

} // namespace OrvennaDatabase
