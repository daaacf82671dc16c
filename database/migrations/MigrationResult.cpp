/*
 * Builds the two forms of a migration outcome: a success has an empty error text, a failure takes
 * over the caller's text.
 */
#include "database/migrations/MigrationResult.h"

#include <utility>

namespace Orvenna {
namespace Database {

MigrationResult MigrationResult::success(std::uint16_t from, std::uint16_t to)
{
    return MigrationResult{from, to, true, std::string()};
}

MigrationResult MigrationResult::failure(std::uint16_t from, std::uint16_t to, std::string text)
{
    return MigrationResult{from, to, false, std::move(text)};
}

} // namespace Database
} // namespace Orvenna
