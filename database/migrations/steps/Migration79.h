#pragma once

#include "database/migrations/Migration.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

// Shifts the internal hardware numbers of channel, insert and side-chain sockets and pads
// the input UI channels to 48.
class Migration79 : public Migration<79>
{
protected:
    void apply() override;
};

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
