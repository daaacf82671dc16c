#pragma once

#include "database/migrations/Migration.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

// Rebuilds ChannelBusSend with separate values for a bus's aux and group modes.
class Migration69 : public Migration<69>
{
protected:
    void apply() override;
};

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
