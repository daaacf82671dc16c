#pragma once

#include "database/Baseline.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

// The whole schema of version 84 in an empty file: tables and indexes, no rows.
class Baseline84 : public Baseline<84>
{
protected:
    void apply() override;
};

using OrvennaBaseline84 = Baseline84;

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
