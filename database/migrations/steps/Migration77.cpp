#include "database/migrations/steps/Migration77.h"

#include "database/schema84/SocketTables.h"

#include <string>

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr ColumnDefinition noColumn{};

// Every column of the new table; ids and twins are copied unchanged. The double blank
// before modulationRate belongs to the statement text.
constexpr const char *copiedColumns =
    "id, snapshotId, effectNumber, effectType, effectType_saved, dryWetMix, dryWetMix_saved, decay, "
    "decay_saved, preDelay, preDelay_saved, highPassFrequency, highPassFrequency_saved, lowPassFrequency, "
    "lowPassFrequency_saved,  modulationRate, modulationRate_saved, modulationDepth, modulationDepth_saved, "
    "earlyReflections, earlyReflections_saved, damping, damping_saved, delay, delay_saved, feedback, "
    "feedback_saved, unit, unit_saved, lowFrequency, lowFrequency_saved, lowDrive, lowDrive_saved, "
    "midFrequency, midFrequency_saved, midDrive, midDrive_saved, highBoost, highBoost_saved, highDrive, "
    "highDrive_saved, crossFrequency, crossFrequency_saved, globalTapTempoEnabled, "
    "globalTapTempoEnabled_saved";

} // namespace

// The old table's index effect1 goes with it; the new table gets none.
void Migration77::apply()
{
    alterTable(AlterTableStatement{"Effect", "Effect_old", &noColumn});
    executeStep({Schema84::effectTableSql(), {}});
    executeStep({std::string("INSERT INTO Effect (") + copiedColumns + ") SELECT " + copiedColumns +
                     " FROM Effect_old;",
                 {}});
    drop(DropStatement{0, "Effect_old"});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
