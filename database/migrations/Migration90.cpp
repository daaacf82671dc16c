#include "Migration90.h"

#include "ColumnList.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration90::apply()
{
    // data holds the preset as JSON text.
    const ColumnList columns{
        idColumn(),
        column(ColumnType::Integer, "type"),
        column(ColumnType::Integer, "subType"),
        column(ColumnType::Integer, "creationScope"),
        column(ColumnType::Text, "name"),
        column(ColumnType::Text, "presetGroup"),
        column(ColumnType::Text, "notes"),
        column(ColumnType::Text, "data"),
    };
    createTable(CreateTableStatement{"Preset", columns.last(), nullptr});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
