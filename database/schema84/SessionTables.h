#pragma once

#include "database/migrations/MigrationStep.h"

#include <vector>

namespace Orvenna {
namespace Database {
namespace Schema84 {

// CREATE TABLE of the session-wide tables of schema version 84: Session, UiBanks, UiChannels,
// Snapshot, SocketInfo, Macro, ChannelLoadScope, Scope and Gang, in that order.
std::vector<MigrationStep> sessionTableSteps();

} // namespace Schema84
} // namespace Database
} // namespace Orvenna
