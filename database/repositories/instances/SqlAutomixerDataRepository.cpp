/*
 * Maps the automixer settings to table Automixer and creates new records for it. There are no key
 * columns besides id and snapshotId, so the factory needs no constructor arguments and makeData
 * leaves its entity unused.
 */
#include "database/repositories/instances/SqlAutomixerDataRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include "database/IdentityProvider.h"

namespace Orvenna::Database {

// columnMapping is static and can therefore run before the base class exists. Each of the two
// calls builds its own definition, one for the table name and one to hand over whole, so the order
// in which the arguments are evaluated does not matter.
SqlAutomixerDataRepository::SqlAutomixerDataRepository(ISessionDatabase *database)
    : SqlRepository(database, std::string(),
                    std::make_shared<IdentityProvider>(columnMapping().tableName, database), columnMapping())
{}

std::shared_ptr<Orvenna::Core::IAutomixerData>
SqlAutomixerDataRepository::makeData(quint64 id, quint64 snapshotId, Orvenna::Core::IAutomixer *)
{
    return std::make_shared<SqlAutomixerData>(id, snapshotId);
}

SqlAutomixerDataRepository::Definition SqlAutomixerDataRepository::columnMapping()
{
    return SqlRepositoryBuilder("Automixer")
        .withKeys<SqlAutomixerData, Orvenna::Core::IAutomixer>(IdFunctionBinding<SqlAutomixerData>(),
                                                               snapshotIdBinding<SqlAutomixerData>(),
                                                               constructedFrom<SqlAutomixerData>())
        .withProperties(property("mixerBFloor", &SqlAutomixerData::m_mixerBFloor),
                        property("mixerBEnabled", &SqlAutomixerData::m_mixerBEnabled),
                        property("mixerAFloor", &SqlAutomixerData::m_mixerAFloor),
                        property("mixerAEnabled", &SqlAutomixerData::m_mixerAEnabled))
        .build();
}

} // namespace Orvenna::Database
