#pragma once

#include "database/migrations/MigrationStep.h"

#include <vector>

namespace Orvenna {
namespace Database {
namespace Schema84 {

// CREATE TABLE of Channel and its eleven processing-block tables, in creation order.
std::vector<MigrationStep> channelCreateTableSteps();

// The indexes of those tables, in creation order.
std::vector<MigrationStep> channelCreateIndexSteps();

// The tables, then their indexes.
std::vector<MigrationStep> channelTableSteps();

} // namespace Schema84
} // namespace Database
} // namespace Orvenna
