#pragma once

#include "database/migrations/Migration.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

// Moves control-group membership from the member channels to the control-group
// channels (as "number-type" entries) and rebuilds Channel without the old list.
class Migration63 : public Migration<63>
{
protected:
    void apply() override;
};

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
