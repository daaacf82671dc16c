#pragma once

#include "database/migrations/MigrationBase.h"

#include <cstdint>

namespace Orvenna {
namespace Database {

// A step from version N - 1 to N.
template <std::uint16_t N> class Migration : public MigrationBase
{
public:
    std::uint16_t version() const override { return N; }
};

} // namespace Database
} // namespace Orvenna
