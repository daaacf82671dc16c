#pragma once

#include "database/migrations/Migration.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

// Adds the microphone switch of sender sockets and classifies each socket information row
// as none/internal (0), an input (1) or an output (2).
class Migration76 : public Migration<76>
{
protected:
    void apply() override;
};

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
