/*
 * Maps the bands of graphic equalisers to table GraphicEqualiserBand, with gain as the single
 * property and equaliser number plus band number as key. The constructor asks columnMapping for
 * the table name and the definition, and makeData builds a record from the key values of an
 * entity.
 */
#include "database/repositories/instances/SqlGraphicEqualiserBandRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include "database/IdentityProvider.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlGraphicEqualiserBandRepository::SqlGraphicEqualiserBandRepository(ISessionDatabase *database)
    : SqlRepository(database, std::string(),
                    std::make_shared<IdentityProvider>(columnMapping().tableName, database), columnMapping())
{}

std::shared_ptr<OrvennaCore::IGraphicEqualiserBandData>
SqlGraphicEqualiserBandRepository::makeData(quint64 id, quint64 snapshotId,
                                            Orvenna::Core::IGraphicEqualiserBand *entity)
{
    // The entity's bandIndex becomes the record's bandNumber unchanged: index 3 is stored as band
    // 3, with no offset of one.
    return std::make_shared<SqlGraphicEqualiserBandData>(id, snapshotId, entity->equaliserNumber(),
                                                         entity->bandIndex());
}

SqlGraphicEqualiserBandRepository::Definition SqlGraphicEqualiserBandRepository::columnMapping()
{
    // The band key joins two names for one value, bandNumber in the column and the record and
    // bandIndex in the entity. A different numbering would have to be brought into this key and
    // makeData together.
    return SqlRepositoryBuilder("GraphicEqualiserBand")
        .withKeys<SqlGraphicEqualiserBandData, Orvenna::Core::IGraphicEqualiserBand>(
            IdFunctionBinding<SqlGraphicEqualiserBandData>(),
            snapshotIdBinding<SqlGraphicEqualiserBandData>(),
            constructedFrom<SqlGraphicEqualiserBandData>(ConstructorArgument<quint16>("equaliserNumber"),
                                                         ConstructorArgument<quint16>("bandNumber")),
            key("bandNumber", &SqlGraphicEqualiserBandData::bandNumber,
                &Orvenna::Core::IGraphicEqualiserBand::bandIndex),
            key("equaliserNumber", &SqlGraphicEqualiserBandData::equaliserNumber,
                &Orvenna::Core::IGraphicEqualiserBand::equaliserNumber))
        .withProperties(property("gain", &SqlGraphicEqualiserBandData::m_gain))
        .build();
}

} // namespace OrvennaDatabase
