#pragma once

#include "database/migrations/Migration.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

// Rebuilds ChannelLoadScope, turning its "safe" flags into "load" flags.
class Migration68 : public Migration<68>
{
protected:
    void apply() override;
};

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
