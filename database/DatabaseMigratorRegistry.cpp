#include "DatabaseMigrator.h"

#include "schema84/Baseline84.h"

namespace Orvenna {
namespace Database {

namespace {

std::vector<std::unique_ptr<IMigration>> sessionBaselines()
{
    std::vector<std::unique_ptr<IMigration>> baselines;
    baselines.push_back(std::make_unique<Migrations::OrvennaBaseline84>());
    return baselines;
}

// Every step in ascending version order.
std::vector<std::unique_ptr<IMigration>> sessionSteps()
{
    std::vector<std::unique_ptr<IMigration>> steps;
    return steps;
}

} // namespace

DatabaseMigrator::DatabaseMigrator()
    : DatabaseMigrator(sessionBaselines(), sessionSteps())
{
}

} // namespace Database
} // namespace Orvenna
