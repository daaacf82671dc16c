/*
 * Lists the baselines and migration steps that a default-constructed DatabaseMigrator works with.
 * Two local functions each build a fresh vector of owned IMigration objects, and the default
 * constructor hands both to the constructor taking two lists. No database is touched in the code
 * here; it only fixes which classes take part and in which order.
 */
#include "DatabaseMigrator.h"

#include "migrations/Migration63.h"
#include "migrations/Migration64.h"
#include "migrations/Migration65.h"
#include "migrations/Migration66.h"
#include "migrations/Migration67.h"
#include "migrations/Migration68.h"
#include "migrations/Migration69.h"
#include "migrations/Migration70.h"
#include "migrations/Migration71.h"
#include "migrations/Migration72.h"
#include "migrations/Migration73.h"
#include "migrations/Migration74.h"
#include "migrations/Migration75.h"
#include "migrations/Migration76.h"
#include "migrations/Migration77.h"
#include "migrations/Migration78.h"
#include "migrations/Migration79.h"
#include "migrations/Migration80.h"
#include "migrations/Migration81.h"
#include "migrations/Migration82.h"
#include "migrations/Migration83.h"
#include "migrations/Migration84.h"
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
#include "schema62/Baseline62.h"
#include "schema84/Baseline84.h"

namespace Orvenna {
namespace Database {

namespace {

// Builds the starting points, kept apart from the steps because the migrator takes them as a
// separate argument. Each call makes new objects, and the caller becomes their only owner.
std::vector<std::unique_ptr<IMigration>> sessionBaselines()
{
    std::vector<std::unique_ptr<IMigration>> baselines;
    // This class carries no number in its name, unlike the next one. The two headers included for
    // baselines are those of schema 62 and schema 84, and the older one is listed first.
    baselines.push_back(std::make_unique<Migrations::OrvennaBaseline>());
    // Having this baseline does not shorten the list of steps: Migration63 to Migration84 stay in
    // sessionSteps() beside it.
    baselines.push_back(std::make_unique<Migrations::OrvennaBaseline84>());
    return baselines;
}

// Every step in ascending version order.
std::vector<std::unique_ptr<IMigration>> sessionSteps()
{
    // Filled by push_back because a braced list would have to copy its elements, and unique_ptr
    // can only be moved.
    std::vector<std::unique_ptr<IMigration>> steps;
    // The first step follows directly on the number of the older baseline header, 62.
    steps.push_back(std::make_unique<Migrations::Migration63>());
    steps.push_back(std::make_unique<Migrations::Migration64>());
    steps.push_back(std::make_unique<Migrations::Migration65>());
    steps.push_back(std::make_unique<Migrations::Migration66>());
    steps.push_back(std::make_unique<Migrations::Migration67>());
    steps.push_back(std::make_unique<Migrations::Migration68>());
    steps.push_back(std::make_unique<Migrations::Migration69>());
    steps.push_back(std::make_unique<Migrations::Migration70>());

    // The numbering runs on across the blank line, from 70 to 71.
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
    // The first step whose number lies above the newer baseline's 84.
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
    // The list runs from 63 to 99 without a gap, 37 steps in all. A further step needs its include
    // at the top and its line after this one; a class that is only included is not part of the
    // list.
    steps.push_back(std::make_unique<Migrations::Migration99>());
    return steps;
}

} // namespace

// Delegates to the two-list constructor. Both vectors are temporaries, so ownership of the objects
// passes along with them, and no two migrators share a step. The order in which the two functions
// run does not matter, as they share no state.
DatabaseMigrator::DatabaseMigrator() : DatabaseMigrator(sessionBaselines(), sessionSteps()) {}

} // namespace Database
} // namespace Orvenna
