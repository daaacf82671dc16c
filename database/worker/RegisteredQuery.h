#pragma once

#include "database/sqlite/SqLiteStatement.h"
#include "database/worker/QueryType.h"

namespace Orvenna {
namespace Database {

// A statement prepared for the current open; finalised when the entry is dropped.
struct RegisteredQuery
{
    QueryType type;
    SqLiteStatement statement;
    // The worker's index of the table written; -1 when the text names none.
    int table = -1;
};

} // namespace Database
} // namespace Orvenna
