/*
 * Relays load progress as signals and runs the deferred actions on destruction.
 */
#include "assembly/session/SessionLoadContext.h"

namespace Orvenna::Core {

SessionLoadContext::SessionLoadContext(QObject *parent) : QObject(parent) {}

SessionLoadContext::~SessionLoadContext()
{
    // An action may add further ones; those run too, after it.
    for (std::size_t i = 0; i < m_deferredActions.size(); ++i) {
        // Moved out first, because an action that adds another may make the vector reallocate
        // while it runs.
        const Action action = std::move(m_deferredActions[i]);
        action();
    }
}

void SessionLoadContext::setTotal(ushort total)
{
    m_total = total;
}

void SessionLoadContext::reportProgress(ushort current)
{
    emit snapshotPreLoadingProgress(current, m_total);
}

void SessionLoadContext::finishPreLoading()
{
    emit snapshotPreLoadingFinished();
    // Cleared after the signal; progress reported before the next setTotal carries 0.
    m_total = 0;
}

void SessionLoadContext::addDeferredAction(Action action)
{
    if (action)
        m_deferredActions.push_back(std::move(action));
}

} // namespace Orvenna::Core
