/*
 * Keeps the session's macro list in step with the stored records and signals each change after the
 * list has been updated. The repository and the session must both be set before macros can be
 * created or removed; until then those calls return false. A macro index identifies a macro, so
 * both ways of creating one first check that the index is free.
 */
#include "assembly/macros/MacroManager.h"

#include "assembly/macros/ISessionMacros.h"
#include "assembly/macros/Macro.h"
#include "model/records/IMacroData.h"
#include "model/repositories/IMacroRepository.h"

namespace OrvennaCore {

MacroManager::MacroManager()
{
    // Registers the pointer type by its qualified name, so macroAdded can carry it through queued
    // connections.
    qRegisterMetaType<OrvennaCore::IMacro *>("OrvennaCore::IMacro*");
}

MacroManager *MacroManager::instance()
{
    static MacroManager manager;
    return &manager;
}

// The first repository and session are kept while they live; a destroyed one is forgotten, so that
// a later console does not reach a dead one.
void MacroManager::setMacroRepository(IMacroRepository *repository)
{
    if (m_repository)
        return;
    m_repository = repository;
    // Only an implementation that is also a QObject can announce its destruction; another kind has
    // to outlive its use here.
    if (auto *object = dynamic_cast<QObject *>(repository))
        connect(object, &QObject::destroyed, this, [this] { m_repository = nullptr; });
}

void MacroManager::setSession(ISessionMacros *session)
{
    if (m_session)
        return;
    m_session = session;
    if (auto *object = dynamic_cast<QObject *>(session))
        connect(object, &QObject::destroyed, this, [this] { m_session = nullptr; });
}

// Callers check m_session first, as it is dereferenced here untested. Null entries in the list are
// skipped.
IMacro *MacroManager::findMacro(int macroIndex) const
{
    for (IMacro *macro : m_session->macros()) {
        if (macro && macro->macroIndex() == macroIndex)
            return macro;
    }
    return nullptr;
}

bool MacroManager::createMacroFromData(std::weak_ptr<IMacroData> data)
{
    const auto record = data.lock();
    if (!m_repository || !m_session || !record)
        return false;
    if (findMacro(record->macroIndex()))
        return false;

    // The manager is the QObject parent and so owns the macro; the session's list only refers to
    // it.
    auto *macro = new Macro(static_cast<quint16>(record->id()), this);
    macro->setData(record);
    QList<IMacro *> &macros = m_session->macros();
    macros.append(macro);
    emit macroAdded(macro, macros.size() - 1);
    return true;
}

bool MacroManager::createMacro(int macroIndex, int modelIndex)
{
    if (!m_repository || !m_session || macroIndex < 0)
        return false;
    if (findMacro(macroIndex))
        return false;

    // The record is created before the macro, which needs its id; on failure the list is untouched
    // and no signal is sent.
    const auto record = m_repository->create(macroIndex, -1).lock();
    if (!record)
        return false;

    auto *macro = new Macro(static_cast<quint16>(record->id()), this);
    macro->setData(record);

    QList<IMacro *> &macros = m_session->macros();
    // With three macros listed, modelIndex -1 gives position 0, 1 gives 1, and 3 or 7 both append
    // and give 3.
    int position = 0;
    if (modelIndex < 0) {
        macros.prepend(macro);
    } else if (modelIndex < macros.size()) {
        macros.insert(modelIndex, macro);
        position = modelIndex;
    } else {
        macros.append(macro);
        position = macros.size() - 1;
    }
    emit macroAdded(macro, position);
    return true;
}

bool MacroManager::removeMacro(int macroIndex)
{
    if (!m_repository || !m_session || macroIndex < 0)
        return false;
    IMacro *macro = findMacro(macroIndex);
    if (!macro)
        return false;

    // Read before the removal, because the value comes from the record, which may not survive the
    // next call.
    const int modelIndex = macro->modelIndex();
    // If the repository refuses, the macro stays listed and nothing is announced.
    if (!m_repository->remove(macroIndex))
        return false;
    m_session->macros().removeAll(macro);
    emit macroRemoved(modelIndex);
    return true;
}

void MacroManager::clearMacros()
{
    if (!m_repository)
        return;
    if (m_session) {
        m_session->macros().clear();
        emit macrosCleared();
    }
}

} // namespace OrvennaCore
