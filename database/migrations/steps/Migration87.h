#pragma once

#include "database/migrations/Migration.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

// Delay, modulation and echo parameters of the effects.
class Migration87 : public Migration<87>
{
protected:
    void apply() override;
};

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
