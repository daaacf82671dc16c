#include "database/migrations/steps/Migration78.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration78::apply() {}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
