#pragma once

#include <memory>

struct sqlite3;

namespace Orvenna {
namespace Database {

// Copies a whole database, user_version included, in one online-backup step.
// A copy that fails leaves the destination as it was.
class SqLiteDatabaseCopy
{
public:
    SqLiteDatabaseCopy(std::shared_ptr<sqlite3> source, std::shared_ptr<sqlite3> destination);

    void execute();

private:
    std::shared_ptr<sqlite3> m_source;
    std::shared_ptr<sqlite3> m_destination;
};

} // namespace Database
} // namespace Orvenna
