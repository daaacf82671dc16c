#pragma once

#include "database/schema/TableDefinition.h"

#include <vector>

namespace Orvenna {
namespace Database {
namespace Schema62 {

// Session, UiBanks, UiChannels, Snapshot, SocketInfo, SenderSocket and ReceiverSocket: the
// tables created before the channel tables, in creation order.
std::vector<TableDefinition> tablesBeforeChannels();

// MatrixBusSend, GraphicEqualiser, GraphicEqualiserBand, Effect, Macro, ChannelLoadScope and
// Scope: the tables created after the channel tables, in creation order.
std::vector<TableDefinition> tablesAfterChannels();

} // namespace Schema62
} // namespace Database
} // namespace Orvenna
