#include "database/migrations/steps/Migration94.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration94::apply()
{
    // NULL scopeEnabled when no such load-scope row exists.
    executeStep(MigrationStep{
        "INSERT INTO Scope (scopeType, objectType, objectIdentifier, scopeEnabled) VALUES(  1, 7,  0,  "
        "NOT (SELECT loadChannelNameData FROM ChannelLoadScope  WHERE scopeType = 1 AND "
        "channelType = 2));",
        {}});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
