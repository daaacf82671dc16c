#pragma once

#include "database/sqlite/SqLiteBindings.h"
#include "database/worker/QueryType.h"

#include <cstdint>
#include <functional>

namespace Orvenna {
namespace Database {

// One write handed over to the database thread.
struct QueuedWrite
{
    QueryId queryId = noQueryId;
    // Resolved on the database thread when the write is taken over.
    QueryType type = QueryType::Insert;
    // By convention the id of the row written; pending updates are merged by it.
    std::uint64_t key = 0;
    SqLiteBindings bindings;
    // Makes the bindings on the database thread; empty when they came with the write.
    std::function<SqLiteBindings()> bind;
    // Refused by its statement while its batch was written: not tried again.
    bool failed = false;
};

} // namespace Database
} // namespace Orvenna
