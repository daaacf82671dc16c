/*
 * Puts the session's tap tempo behind the model's own interface without keeping a copy. Reads and
 * writes go straight to the session, and its change signals are chained to the signals of this
 * object.
 */
#include "model/GlobalTapTempoControl.h"

#include "model/ISessionTapTempo.h"

namespace OrvennaCore {

GlobalTapTempoControl::GlobalTapTempoControl(ISessionTapTempo *session, QObject *parent)
    : IGlobalTapTempoControl(parent), m_session(session)
{
    // Without a session the tempo reads 0, enabled reads false and the setters do nothing.
    if (!m_session)
        return;
    connect(m_session, &ISessionTapTempo::globalTapTempoChanged, this,
            &IGlobalTapTempoControl::globalTapTempoChanged);
    connect(m_session, &ISessionTapTempo::globalTapTempoEnabledChanged, this,
            &IGlobalTapTempoControl::enabledChanged);
}

int GlobalTapTempoControl::globalTapTempo() const
{
    return m_session ? m_session->globalTapTempo() : 0;
}

// Emits nothing itself; observers hear of the change only when the session signals it.
void GlobalTapTempoControl::setGlobalTapTempo(int milliseconds)
{
    if (m_session)
        m_session->setGlobalTapTempo(milliseconds);
}

bool GlobalTapTempoControl::isEnabled() const
{
    return m_session && m_session->globalTapTempoEnabled();
}

void GlobalTapTempoControl::setEnabled(bool enabled)
{
    if (m_session)
        m_session->setGlobalTapTempoEnabled(enabled);
}

} // namespace OrvennaCore
