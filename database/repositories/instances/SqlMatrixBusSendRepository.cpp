/*
 * Maps sends between buses and matrix inputs to table MatrixBusSend, with one key per pair of
 * matrix input and bus. The base receives the database and the static mapping, makeData builds
 * records from the pair, and gain and enabled are bound as properties.
 */
#include "database/repositories/instances/SqlMatrixBusSendRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlMatrixBusSendRepository::SqlMatrixBusSendRepository(ISessionDatabase *database)
    : SqlRepository(database, columnMapping())
{}

std::shared_ptr<OrvennaCore::IMatrixBusSendData>
SqlMatrixBusSendRepository::makeData(quint64 id, quint64 snapshotId, OrvennaCore::IMatrixBusSend *entity)
{
    // Matrix input comes before bus. Both are quint16 in the mapping, so the types would not
    // reveal a swap that turned input 2, bus 7 into input 7, bus 2.
    return std::make_shared<SqlMatrixBusSendData>(id, snapshotId, entity->matrixInputNumber(),
                                                  entity->busNumber());
}

SqlMatrixBusSendRepository::Definition SqlMatrixBusSendRepository::columnMapping()
{
    // The value called matrixBusId in the column and the record is busNumber in the entity;
    // makeData passes it on unchanged.
    return SqlRepositoryBuilder("MatrixBusSend")
        .withKeys<SqlMatrixBusSendData, OrvennaCore::IMatrixBusSend>(
            IdFunctionBinding<SqlMatrixBusSendData>(), snapshotIdBinding<SqlMatrixBusSendData>(),
            constructedFrom<SqlMatrixBusSendData>(ConstructorArgument<quint16>("matrixInputNumber"),
                                                  ConstructorArgument<quint16>("matrixBusId")),
            key("matrixBusId", &SqlMatrixBusSendData::matrixBusId, &OrvennaCore::IMatrixBusSend::busNumber),
            key("matrixInputNumber", &SqlMatrixBusSendData::matrixInputNumber,
                &OrvennaCore::IMatrixBusSend::matrixInputNumber))
        .withProperties(property("gain", &SqlMatrixBusSendData::m_gain),
                        property("enabled", &SqlMatrixBusSendData::m_enabled))
        .build();
}

} // namespace OrvennaDatabase
