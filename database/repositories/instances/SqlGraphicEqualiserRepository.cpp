/*
 * Maps graphic equalisers to table GraphicEqualiser, with the equaliser number as key and gang id,
 * enabled flag and output trim as properties. The static mapping gives the base its definition and
 * the id source its table name, and makeData passes only identity and number to a new record.
 */
#include "database/repositories/instances/SqlGraphicEqualiserRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include "database/IdentityProvider.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlGraphicEqualiserRepository::SqlGraphicEqualiserRepository(ISessionDatabase *database)
    : SqlRepository(database, std::string(),
                    std::make_shared<IdentityProvider>(columnMapping().tableName, database), columnMapping())
{}

std::shared_ptr<OrvennaCore::IGraphicEqualiserData>
SqlGraphicEqualiserRepository::makeData(quint64 id, quint64 snapshotId,
                                        OrvennaCore::IGraphicEqualiser *entity)
{
    // Narrowing to the 16 bits of the record's key means that 65536 would become 0, so numbers
    // have to stay below that.
    return std::make_shared<SqlGraphicEqualiserData>(id, snapshotId, quint16(entity->equaliserNumber()));
}

SqlGraphicEqualiserRepository::Definition SqlGraphicEqualiserRepository::columnMapping()
{
    // The constructor argument is a quint16 to agree with the cast in makeData, so a row and an
    // entity lead to the same key type.
    return SqlRepositoryBuilder("GraphicEqualiser")
        .withKeys<SqlGraphicEqualiserData, OrvennaCore::IGraphicEqualiser>(
            IdFunctionBinding<SqlGraphicEqualiserData>(), snapshotIdBinding<SqlGraphicEqualiserData>(),
            constructedFrom<SqlGraphicEqualiserData>(ConstructorArgument<quint16>("equaliserNumber")),
            key("equaliserNumber", &SqlGraphicEqualiserData::equaliserNumber,
                &OrvennaCore::IGraphicEqualiser::equaliserNumber))
        .withProperties(property("gangId", &SqlGraphicEqualiserData::m_gangId),
                        property("enabled", &SqlGraphicEqualiserData::m_enabled),
                        property("outputTrim", &SqlGraphicEqualiserData::m_outputTrim))
        .build();
}

} // namespace OrvennaDatabase
