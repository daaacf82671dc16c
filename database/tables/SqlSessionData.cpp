/*
 * Defines the setters of a session record, each of which emits dataChanged only when storeChanged
 * returns true. Name and file URL are written out by hand and take references; the others come
 * from a column list.
 */
#include "database/tables/SqlSessionData.h"

#include "database/tables/RecordValue.h"

namespace OrvennaDatabase {

SqlSessionData::SqlSessionData(std::uint64_t id, const QString &name) : m_id(id), m_name(name) {}

void SqlSessionData::setName(const QString &name)
{
    if (Orvenna::Database::storeChanged(m_name, name))
        emit dataChanged();
}

void SqlSessionData::setFileUrl(const QString &fileUrl)
{
    if (Orvenna::Database::storeChanged(m_fileUrl, fileUrl))
        emit dataChanged();
}

// Expanded once per listed column: getter names the member and Setter the method, so (int, size,
// Size, 0) would give setSize writing m_size. initial is not used here.
#define ORVENNA_DEFINE_SESSION_SETTER(Type, getter, Setter, initial)                                         \
    void SqlSessionData::set##Setter(Type value)                                                             \
    {                                                                                                        \
        if (Orvenna::Database::storeChanged(m_##getter, value))                                              \
            emit dataChanged();                                                                              \
    }
ORVENNA_SESSION_COLUMNS(ORVENNA_DEFINE_SESSION_SETTER)
#undef ORVENNA_DEFINE_SESSION_SETTER

} // namespace OrvennaDatabase
