#pragma once

#include "database/migrations/MigrationResult.h"

#include <cstdint>

namespace Orvenna {
namespace Database {

class IMigrationDatabase;

// One step of the schema, or a baseline that creates a whole schema.
class IMigration
{
public:
    virtual ~IMigration() = default;

    // The schema version the object produces.
    virtual std::uint16_t version() const = 0;
    virtual MigrationResult run(IMigrationDatabase &database) = 0;
};

} // namespace Database
} // namespace Orvenna
