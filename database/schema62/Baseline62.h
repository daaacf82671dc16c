#pragma once

#include "database/schema/Baseline.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

// The schema of version 62, from which the steps 63 and on start: 26 tables and the channel
// key index. The migrator never picks it for an empty file, which gets version 84 instead.
class OrvennaBaseline : public Baseline<62>
{
protected:
    void apply() override;
};

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
