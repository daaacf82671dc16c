#pragma once

#include <cstdint>

namespace Orvenna {
namespace Database {

enum class QueryType : std::int32_t
{
    Insert = 0,
    Update = 1,
    Delete = 2,
};

// Id of a statement registered for the current open; noQueryId while none is registered.
using QueryId = std::int64_t;
constexpr QueryId noQueryId = -1;

} // namespace Database
} // namespace Orvenna
