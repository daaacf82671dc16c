#pragma once

#include "database/migrations/Migration.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

// Adds the control mode of socket information rows.
class Migration83 : public Migration<83>
{
protected:
    void apply() override;
};

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
