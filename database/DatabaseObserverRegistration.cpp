/*
 * Keeps an observer registered with the session database from construction until release() or
 * destruction, whichever comes first.
 */
#include "DatabaseObserverRegistration.h"

#include "ISessionDatabase.h"

namespace Orvenna {
namespace Database {

DatabaseObserverRegistration::DatabaseObserverRegistration(ISessionDatabase &database,
                                                           IDatabaseObserver *observer)
    : m_database(database), m_observer(observer)
{
    m_database.addObserver(m_observer);
}

DatabaseObserverRegistration::~DatabaseObserverRegistration()
{
    release();
}

void DatabaseObserverRegistration::release()
{
    if (!m_observer)
        return;
    m_database.removeObserver(m_observer);
    // Makes a second call do nothing, such as the destructor's after an explicit release().
    m_observer = nullptr;
}

} // namespace Database
} // namespace Orvenna
