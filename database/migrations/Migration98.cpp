/*
 * Adds two Real settings to Pan, each with its _saved column spelled out next to it and carrying
 * the same default, 0.0 or -150.0.
 */
#include "Migration98.h"

#include "ColumnList.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration98::apply()
{
    const ColumnList columns{
        column(ColumnType::Real, "lcrBlend", "0.0"),
        column(ColumnType::Real, "lcrBlend_saved", "0.0"),
        column(ColumnType::Real, "lrmSendGain", "-150.0"),
        column(ColumnType::Real, "lrmSendGain_saved", "-150.0"),
    };
    alterTable(AlterTableStatement{"Pan", nullptr, columns.last()});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
