/*
 * Extends Session by a channel number and a channel type that together identify one channel;
 * existing sessions start with number 17 and type 3.
 */
#include "database/migrations/steps/Migration82.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration82::apply()
{
    alterTable(TableDefinition::addedColumns("Session",
                                             {{"masterFaderChannelNumber", ColumnType::Integer, false, "17"},
                                              {"masterFaderChannelType", ColumnType::Integer, false, "3"}})
                   .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
