#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlAutomixerData.h"

#include "model/blocks/IAutomixer.h"

namespace Orvenna::Database {

// Stores the settings of the two automixers, one row per snapshot, in table Automixer.
class SqlAutomixerDataRepository
    : public Orvenna::Database::SqlRepository<Orvenna::Core::IAutomixer, Orvenna::Core::IAutomixerData,
                                              SqlAutomixerData>
{
public:
    explicit SqlAutomixerDataRepository(Orvenna::Database::ISessionDatabase *database);

    std::shared_ptr<Orvenna::Core::IAutomixerData> makeData(quint64 id, quint64 snapshotId,
                                                            Orvenna::Core::IAutomixer *entity) override;

    static Definition columnMapping();
};

} // namespace Orvenna::Database
