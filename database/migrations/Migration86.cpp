#include "Migration86.h"

#include "ColumnList.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration86::apply()
{
    const ColumnList channelColumns{
        twinColumn(ColumnType::Integer, "automixerMode"),
        twinColumn(ColumnType::Real, "automixerWeight"),
    };
    alterTable(AlterTableStatement{"Channel", nullptr, channelColumns.last()});

    const ColumnList sessionColumns{column(ColumnType::Real, "automixerWeightsOnFaders", "0")};
    alterTable(AlterTableStatement{"Session", nullptr, sessionColumns.last()});

    ColumnDefinition snapshotId = column(ColumnType::Integer, "snapshotId");
    snapshotId.referencedTable = "Snapshot";
    snapshotId.referencedColumns = "id";
    snapshotId.cascadeOnDelete = true;
    const ColumnList automixerColumns{
        idColumn(),
        snapshotId,
        twinColumn(ColumnType::Boolean, "mixerAEnabled", "0"),
        twinColumn(ColumnType::Boolean, "mixerBEnabled", "0"),
        twinColumn(ColumnType::Real, "mixerAFloor", "-130"),
        twinColumn(ColumnType::Real, "mixerBFloor", "-130"),
    };
    createTable(CreateTableStatement{"Automixer", automixerColumns.last(), nullptr});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
