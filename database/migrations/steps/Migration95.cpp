#include "database/migrations/steps/Migration95.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration95::apply()
{
    executeStep(MigrationStep{"CREATE TABLE PluginData (pluginId INTEGER UNIQUE, data BLOB);", {}});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
