/*
 * Holds one preset's identity and descriptive texts in memory, along with the repository, session
 * and socket registry it is given at construction.
 */
#include "Preset.h"

#include <utility>

namespace Orvenna::Core {

Preset::Preset(qint64 rowId, int listIndex, quint32 type, quint16 subType, quint32 creationScope,
               const QString &name, const QString &group, const QString &notes,
               std::shared_ptr<IPresetRepository> repository, OrvennaCore::ISession *session,
               std::shared_ptr<ISocketRegistry> socketRegistry)
    : m_rowId(rowId), m_listIndex(listIndex), m_type(type), m_subType(subType),
      m_creationScope(creationScope), m_name(name), m_group(group), m_notes(notes),
      m_repository(std::move(repository)), m_session(session), m_socketRegistry(std::move(socketRegistry))
{}

// Replaces the four values together in memory only. The repository is not called here, and row id,
// type and subtype stay as constructed.
void Preset::setDetails(const QString &name, const QString &group, const QString &notes,
                        quint32 creationScope)
{
    m_name = name;
    m_group = group;
    m_notes = notes;
    m_creationScope = creationScope;
}

} // namespace Orvenna::Core
