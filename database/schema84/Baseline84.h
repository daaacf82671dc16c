#pragma once

#include "database/schema/Baseline.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

// The whole schema of version 84 in an empty file: 27 tables and 23 indexes, no rows.
class OrvennaBaseline84 : public Baseline<84>
{
protected:
    void apply() override;
};

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
