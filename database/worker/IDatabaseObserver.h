#pragma once

namespace Orvenna {
namespace Database {

class IQueryRepository;

// Told on the database thread when the session file opens or closes.
class IDatabaseObserver
{
public:
    virtual ~IDatabaseObserver() = default;

    // The file is open and migrated: register the statements now.
    virtual void databaseOpened(IQueryRepository &queries) = 0;
    // Forget the query ids and every cached record.
    virtual void databaseClosed() = 0;
};

} // namespace Database
} // namespace Orvenna
