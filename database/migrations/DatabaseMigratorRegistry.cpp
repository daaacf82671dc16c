#include "database/migrations/DatabaseMigrator.h"

#include "database/migrations/steps/Migration63.h"
#include "database/migrations/steps/Migration64.h"
#include "database/migrations/steps/Migration65.h"
#include "database/migrations/steps/Migration66.h"
#include "database/migrations/steps/Migration67.h"
#include "database/migrations/steps/Migration68.h"
#include "database/migrations/steps/Migration69.h"
#include "database/migrations/steps/Migration70.h"
#include "database/migrations/steps/Migration71.h"
#include "database/migrations/steps/Migration72.h"
#include "database/migrations/steps/Migration73.h"
#include "database/migrations/steps/Migration74.h"
#include "database/migrations/steps/Migration75.h"
#include "database/migrations/steps/Migration76.h"
#include "database/migrations/steps/Migration77.h"
#include "database/migrations/steps/Migration78.h"
#include "database/migrations/steps/Migration79.h"
#include "database/migrations/steps/Migration80.h"
#include "database/migrations/steps/Migration81.h"
#include "database/migrations/steps/Migration82.h"
#include "database/migrations/steps/Migration83.h"
#include "database/migrations/steps/Migration84.h"
#include "database/migrations/steps/Migration85.h"
#include "database/migrations/steps/Migration86.h"
#include "database/migrations/steps/Migration87.h"
#include "database/migrations/steps/Migration88.h"
#include "database/migrations/steps/Migration89.h"
#include "database/migrations/steps/Migration90.h"
#include "database/migrations/steps/Migration91.h"
#include "database/migrations/steps/Migration92.h"
#include "database/migrations/steps/Migration93.h"
#include "database/migrations/steps/Migration94.h"
#include "database/migrations/steps/Migration95.h"
#include "database/migrations/steps/Migration96.h"
#include "database/migrations/steps/Migration97.h"
#include "database/migrations/steps/Migration98.h"
#include "database/migrations/steps/Migration99.h"
#include "database/schema62/Baseline62.h"
#include "database/schema84/Baseline84.h"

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

    steps.push_back(std::make_unique<Migrations::Migration71>());
    steps.push_back(std::make_unique<Migrations::Migration72>());
    steps.push_back(std::make_unique<Migrations::Migration73>());
    steps.push_back(std::make_unique<Migrations::Migration74>());
    steps.push_back(std::make_unique<Migrations::Migration75>());
    steps.push_back(std::make_unique<Migrations::Migration76>());
    steps.push_back(std::make_unique<Migrations::Migration77>());
    steps.push_back(std::make_unique<Migrations::Migration78>());
    steps.push_back(std::make_unique<Migrations::Migration79>());
    steps.push_back(std::make_unique<Migrations::Migration80>());
    steps.push_back(std::make_unique<Migrations::Migration81>());
    steps.push_back(std::make_unique<Migrations::Migration82>());
    steps.push_back(std::make_unique<Migrations::Migration83>());
    steps.push_back(std::make_unique<Migrations::Migration84>());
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

DatabaseMigrator::DatabaseMigrator() : DatabaseMigrator(sessionBaselines(), sessionSteps()) {}

} // namespace Database
} // namespace Orvenna
