#pragma once

#include <functional>
#include <string>

namespace Orvenna {
namespace Database {

class SqLiteRow;

// A query of a migration; the handler is called with every result row.
struct MigrationQuery
{
    std::string sql;
    std::function<void(const SqLiteRow &)> rowHandler;
};

} // namespace Database
} // namespace Orvenna
