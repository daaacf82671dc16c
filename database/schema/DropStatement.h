#pragma once

#include <string>

namespace Orvenna {
namespace Database {

// DROP TABLE (kind 0) or DROP INDEX (any other kind), without a semicolon.
struct DropStatement
{
    int kind = 0;
    const char *name = nullptr;

    std::string toSql() const;
};

} // namespace Database
} // namespace Orvenna
