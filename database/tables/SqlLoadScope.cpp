/*
 * Implements the one change a scope record allows: the switch is stored through storeChanged, and
 * dataChanged is emitted only when that call returns true.
 */
#include "database/tables/SqlLoadScope.h"

#include "database/tables/RecordValue.h"

namespace OrvennaDatabase {

SqlLoadScope::SqlLoadScope(std::uint64_t id, int scopeType, int objectType, quint64 objectIdentifier)
    : m_id(id), m_scopeType(scopeType), m_objectType(objectType), m_objectIdentifier(objectIdentifier)
{}

void SqlLoadScope::setScopeEnabled(bool enabled)
{
    if (Orvenna::Database::storeChanged(m_scopeEnabled, enabled))
        emit dataChanged();
}

} // namespace OrvennaDatabase
