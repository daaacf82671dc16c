#pragma once

#include "database/MigrationStep.h"

#include <vector>

namespace Orvenna {
namespace Database {
namespace Schema84 {

// CREATE TABLE of SenderSocket, ReceiverSocket, MatrixBusSend, GraphicEqualiser,
// GraphicEqualiserBand and Effect, then their indexes, in creation order.
std::vector<MigrationStep> socketTableSteps();

} // namespace Schema84
} // namespace Database
} // namespace Orvenna
