#include "DatabaseMigrator.h"

#include "migrations/Migration85.h"
#include "migrations/Migration86.h"
#include "migrations/Migration87.h"
#include "migrations/Migration88.h"
#include "migrations/Migration89.h"
#include "migrations/Migration90.h"
#include "migrations/Migration91.h"
#include "migrations/Migration92.h"
#include "migrations/Migration93.h"
#include "migrations/Migration94.h"
#include "migrations/Migration95.h"
#include "migrations/Migration96.h"
#include "migrations/Migration97.h"
#include "migrations/Migration98.h"
#include "migrations/Migration99.h"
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
    steps.push_back(std::make_unique<Migrations::Migration85>());
    steps.push_back(std::make_unique<Migrations::Migration86>());
    steps.push_back(std::make_unique<Migrations::Migration87>());
    steps.push_back(std::make_unique<Migrations::Migration88>());
    steps.push_back(std::make_unique<Migrations::Migration89>());
    steps.push_back(std::make_unique<Migrations::Migration90>());
    steps.push_back(std::make_unique<Migrations::Migration91>());
    steps.push_back(std::make_unique<Migrations::Migration92>());
    steps.push_back(std::make_unique<Migrations::Migration93>());
    steps.push_back(std::make_unique<Migrations::Migration94>());
    steps.push_back(std::make_unique<Migrations::Migration95>());
    steps.push_back(std::make_unique<Migrations::Migration96>());
    steps.push_back(std::make_unique<Migrations::Migration97>());
    steps.push_back(std::make_unique<Migrations::Migration98>());
    steps.push_back(std::make_unique<Migrations::Migration99>());
    return steps;
}

} // namespace

DatabaseMigrator::DatabaseMigrator()
    : DatabaseMigrator(sessionBaselines(), sessionSteps())
{
}

} // namespace Database
} // namespace Orvenna
