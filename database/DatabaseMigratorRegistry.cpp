#include "DatabaseMigrator.h"

#include "migrations/Migration63.h"
#include "migrations/Migration64.h"
#include "migrations/Migration65.h"
#include "migrations/Migration66.h"
#include "migrations/Migration67.h"
#include "migrations/Migration68.h"
#include "migrations/Migration69.h"
#include "migrations/Migration70.h"
#include "schema62/Baseline62.h"
#include "schema84/Baseline84.h"

namespace Orvenna {
namespace Database {

namespace {

std::vector<std::unique_ptr<IMigration>> sessionBaselines()
{
    std::vector<std::unique_ptr<IMigration>> baselines;
    baselines.push_back(std::make_unique<Migrations::OrvennaBaseline>());
    baselines.push_back(std::make_unique<Migrations::OrvennaBaseline84>());
    return baselines;
}

// Every step in ascending version order.
std::vector<std::unique_ptr<IMigration>> sessionSteps()
{
    std::vector<std::unique_ptr<IMigration>> steps;
    steps.push_back(std::make_unique<Migrations::Migration63>());
    steps.push_back(std::make_unique<Migrations::Migration64>());
    steps.push_back(std::make_unique<Migrations::Migration65>());
    steps.push_back(std::make_unique<Migrations::Migration66>());
    steps.push_back(std::make_unique<Migrations::Migration67>());
    steps.push_back(std::make_unique<Migrations::Migration68>());
    steps.push_back(std::make_unique<Migrations::Migration69>());
    steps.push_back(std::make_unique<Migrations::Migration70>());
    return steps;
}

} // namespace

DatabaseMigrator::DatabaseMigrator() : DatabaseMigrator(sessionBaselines(), sessionSteps()) {}

} // namespace Database
} // namespace Orvenna
