#pragma once

#include <memory>

namespace Orvenna {
namespace Database {

class DatabaseObserverList;
class IDatabaseObserver;
class ISessionDatabase;

// Keeps an observer registered with the session database for as long as it lives. Declare it
// as the last member, so that the observer leaves before anything its calls use is destroyed.
class DatabaseObserverRegistration
{
public:
    DatabaseObserverRegistration(ISessionDatabase &database, IDatabaseObserver *observer);
    ~DatabaseObserverRegistration();
    DatabaseObserverRegistration(const DatabaseObserverRegistration &) = delete;
    DatabaseObserverRegistration &operator=(const DatabaseObserverRegistration &) = delete;

    // Leaves now; for an observer whose own destructor must not race a notification.
    void release();

private:
    ISessionDatabase &m_database;
    // Kept so that the observer can leave after the database is gone.
    const std::shared_ptr<DatabaseObserverList> m_list;
    IDatabaseObserver *m_observer;
};

} // namespace Database
} // namespace Orvenna
