#pragma once

#include <cstdint>
#include <string>

namespace Orvenna {
namespace Database {

// Outcome of one migration step or of a whole migration.
struct MigrationResult
{
    std::uint16_t fromVersion = 0;
    std::uint16_t toVersion = 0;
    bool succeeded = false;
    std::string error;

    static MigrationResult success(std::uint16_t from, std::uint16_t to);
    static MigrationResult failure(std::uint16_t from, std::uint16_t to, std::string text);
};

} // namespace Database
} // namespace Orvenna
