#pragma once

#include "database/migrations/Migration.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

// Adds the switches that disable snapshot buttons, master mute and master fader.
class Migration66 : public Migration<66>
{
protected:
    void apply() override;
};

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
