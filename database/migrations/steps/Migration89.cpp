/*
 * Extends EqualiserBand by six dynamics settings, each with a saved twin.
 */
#include "database/migrations/steps/Migration89.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration89::apply()
{
    // With the twin flag set, a setting such as dynamicsRatio is paired with dynamicsRatio_saved.
    // The default of 0 also applies to existing bands, so their dynamics start switched off.
    const bool twin = true;
    alterTable(
        TableDefinition::addedColumns("EqualiserBand", {{"dynamicsEnabled", ColumnType::Boolean, twin, "0"},
                                                        {"dynamicsMode", ColumnType::Integer, twin, "0"},
                                                        {"dynamicsThreshold", ColumnType::Real, twin, "0"},
                                                        {"dynamicsRatio", ColumnType::Real, twin, "0"},
                                                        {"dynamicsAttack", ColumnType::Real, twin, "0"},
                                                        {"dynamicsRelease", ColumnType::Real, twin, "0"}})
            .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
