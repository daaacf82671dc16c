#pragma once

#include "QueryType.h"
#include "SqLiteStatement.h"

namespace Orvenna {
namespace Database {

// A statement prepared for the current open; finalised when the entry is dropped.
struct RegisteredQuery
{
    QueryType type;
    SqLiteStatement statement;
};

} // namespace Database
} // namespace Orvenna
