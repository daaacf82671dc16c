/*
 * Adds two Real values to Pan, each with a _saved column that has the same default, so existing
 * rows start with live and saved values equal.
 */
#include "database/migrations/steps/Migration98.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration98::apply()
{
    // False because the _saved columns are listed here as entries of their own.
    const bool twin = false;
    alterTable(TableDefinition::addedColumns("Pan", {{"lcrBlend", ColumnType::Real, twin, "0.0"},
                                                     {"lcrBlend_saved", ColumnType::Real, twin, "0.0"},
                                                     {"lrmSendGain", ColumnType::Real, twin, "-150.0"},
                                                     {"lrmSendGain_saved", ColumnType::Real, twin, "-150.0"}})
                   .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
