#pragma once

#include "database/migrations/Migration.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

// New socket numbers of the card slots; bus 16 becomes 24 and channel 17 of type 3 becomes 25.
class Migration99 : public Migration<99>
{
protected:
    void apply() override;
};

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
