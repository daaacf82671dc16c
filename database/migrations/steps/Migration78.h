#pragma once

#include "database/migrations/Migration.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

// Changes nothing; only the version moves.
class Migration78 : public Migration<78>
{
protected:
    void apply() override;
};

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
