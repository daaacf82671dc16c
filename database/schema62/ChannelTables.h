#pragma once

#include "database/schema/IndexDefinition.h"
#include "database/schema/TableDefinition.h"

#include <vector>

namespace Orvenna {
namespace Database {
namespace Schema62 {

// The table constraint by which the processing-block tables belong to a channel.
extern const char *const channelReference;

// Channel as version 62 defines it, with its list of control groups in `groupColumn`; the
// rebuild to version 63 keeps every column and puts the member list in its place.
TableDefinition channelTable(const char *groupColumn);

// Channel (with "controlGroupIds") and its eleven processing-block tables, in creation order.
std::vector<TableDefinition> channelTables();

// The unique channel key `i1` that the block tables refer to.
IndexDefinition channelKeyIndex();

} // namespace Schema62
} // namespace Database
} // namespace Orvenna
