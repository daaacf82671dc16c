/*
 * Extends two tables in turn: Session gets an Integer and a Boolean column for each of two ports,
 * then Output gets a twin position column.
 */
#include "Migration91.h"

#include "ColumnList.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration91::apply()
{
    const ColumnList sessionColumns{
        column(ColumnType::Integer, "wrexaPort1MadiMode", "0"),
        column(ColumnType::Integer, "wrexaPort2MadiMode", "0"),
        column(ColumnType::Boolean, "wrexaPort1AutoSrc", "0"),
        column(ColumnType::Boolean, "wrexaPort2AutoSrc", "0"),
    };
    alterTable(AlterTableStatement{"Session", nullptr, sessionColumns.last()});

    // Skipped if the Session change failed, so Output is not altered alone.
    const ColumnList outputColumns{twinColumn(ColumnType::Integer, "position", "0")};
    alterTable(AlterTableStatement{"Output", nullptr, outputColumns.last()});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
