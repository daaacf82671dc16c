#pragma once

#include <functional>
#include <string>

namespace Orvenna {
namespace Database {

class SqLiteStatement;

// One SQL text of a migration. With a binder the text is prepared and the binder binds its
// parameters by index before it runs; text from a file reaches SQL only this way.
struct MigrationStep
{
    std::string sql;
    std::function<void(SqLiteStatement &)> binder;
};

} // namespace Database
} // namespace Orvenna
