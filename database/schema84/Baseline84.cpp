#include "Baseline84.h"

#include "SessionTables.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Baseline84::apply()
{
    for (const MigrationStep& step : Schema84::sessionTableSteps())
        executeStep(step);
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
