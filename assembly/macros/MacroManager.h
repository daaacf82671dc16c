#pragma once

#include <QObject>

#include <memory>

namespace OrvennaCore {

class IMacro;
class IMacroData;
class IMacroRepository;
class ISessionMacros;

// Creates and removes the session's live macros and announces every change.
// One per process; GUI thread only.
class MacroManager : public QObject
{
    Q_OBJECT
public:
    static MacroManager *instance();

    // Each takes effect the first time only; neither is owned.
    void setMacroRepository(IMacroRepository *repository);
    void setSession(ISessionMacros *session);

    // A macro for a stored record; false without repository, session or
    // record, or when the record's macro index is already in use.
    Q_INVOKABLE bool createMacroFromData(std::weak_ptr<OrvennaCore::IMacroData> data);
    // A new stored macro, placed at modelIndex in the session's list (first
    // when negative, last when beyond the end).
    Q_INVOKABLE bool createMacro(int macroIndex, int modelIndex);
    Q_INVOKABLE bool removeMacro(int macroIndex);
    // Empties the session's list; the stored records stay.
    Q_INVOKABLE void clearMacros();

signals:
    void macroAdded(OrvennaCore::IMacro *macro, int modelIndex);
    void macroRemoved(int modelIndex);
    void macrosCleared();

private:
    MacroManager();

    IMacro *findMacro(int macroIndex) const;

    IMacroRepository *m_repository = nullptr;
    ISessionMacros *m_session = nullptr;
};

} // namespace OrvennaCore
