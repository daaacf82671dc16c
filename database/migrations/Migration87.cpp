#include "Migration87.h"

#include "ColumnList.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration87::apply()
{
    const ColumnList modulation{
        twinColumn(ColumnType::Real, "leftDelay"),
        twinColumn(ColumnType::Real, "rightDelay"),
        twinColumn(ColumnType::Real, "leftModulationRate"),
        twinColumn(ColumnType::Real, "leftModulationDepth"),
        twinColumn(ColumnType::Real, "modulationShape"),
        twinColumn(ColumnType::Real, "width"),
    };
    alterTable(AlterTableStatement{"Effect", nullptr, modulation.last()});

    const ColumnList offset{twinColumn(ColumnType::Real, "offset")};
    alterTable(AlterTableStatement{"Effect", nullptr, offset.last()});

    const ColumnList echoes{
        twinColumn(ColumnType::Integer, "echoes"),
        twinColumn(ColumnType::Real, "ramp"),
        twinColumn(ColumnType::Real, "spread"),
    };
    alterTable(AlterTableStatement{"Effect", nullptr, echoes.last()});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
