#pragma once

#include "database/migrations/MigrationStep.h"

#include <string>
#include <vector>

namespace Orvenna {
namespace Database {
namespace Schema84 {

// CREATE TABLE of SenderSocket, ReceiverSocket, MatrixBusSend, GraphicEqualiser,
// GraphicEqualiserBand and Effect, then their indexes, in creation order.
std::vector<MigrationStep> socketTableSteps();

// CREATE TABLE of Effect; the step that drops the listen flags rebuilds the table with it.
std::string effectTableSql();

} // namespace Schema84
} // namespace Database
} // namespace Orvenna
