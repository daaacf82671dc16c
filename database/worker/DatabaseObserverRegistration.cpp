/*
 * Registers an observer on construction and takes it out in release or the destructor. Both steps
 * use the database's shared observer list if it supplies one; otherwise they go through the
 * database, which must then still exist at release.
 */
#include "database/worker/DatabaseObserverRegistration.h"

#include "database/ISessionDatabase.h"
#include "database/worker/DatabaseObserverList.h"

namespace Orvenna {
namespace Database {

DatabaseObserverRegistration::DatabaseObserverRegistration(ISessionDatabase &database,
                                                           IDatabaseObserver *observer)
    : m_database(database), m_list(database.observerList()), m_observer(observer)
{
    if (m_list)
        m_list->add(m_observer);
    else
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
    if (m_list)
        m_list->remove(m_observer);
    else
        m_database.removeObserver(m_observer);
    // Makes a second release, such as the destructor's after an explicit one, do nothing.
    m_observer = nullptr;
}

} // namespace Database
} // namespace Orvenna
