/*
 * Creates the tables of this schema version group by group, then the index that makes a channel's
 * key unique.
 */
#include "database/schema62/Baseline62.h"

#include "database/schema62/ChannelTables.h"
#include "database/schema62/SessionTables.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void OrvennaBaseline::apply()
{
    const auto create = [this](const std::vector<TableDefinition> &tables) {
        for (const TableDefinition &table : tables)
            createTable(table.createStatement());
    };
    create(Schema62::tablesBeforeChannels());
    create(Schema62::channelTables());
    create(Schema62::tablesAfterChannels());
    // The temporary definition lives until createIndex() returns, so the pointers inside the
    // statement stay valid for the call.
    createIndex(Schema62::channelKeyIndex().createStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
