#pragma once

#include "database/migrations/MigrationBase.h"

#include <cstdint>

namespace Orvenna {
namespace Database {

// The whole schema of version N, created in an empty file.
template <std::uint16_t N> class Baseline : public MigrationBase
{
public:
    std::uint16_t version() const override { return N; }
};

} // namespace Database
} // namespace Orvenna
