/*
 * Tracks session load, first defaults and snapshot recall as atomic flags and announces the phases
 * by signal. The order of flag, signal and limit calls decides what listeners see when they ask
 * back during a signal.
 */
#include "model/ConsoleState.h"

#include "model/IConsoleLimits.h"

namespace OrvennaCore {

ConsoleState::ConsoleState(Orvenna::Core::IConsoleLimits *consoleLimits, QObject *parent)
    : IConsoleState(parent), m_consoleLimits(consoleLimits)
{}

bool ConsoleState::initialDefaults() const
{
    return m_initialDefaults.load();
}

bool ConsoleState::sessionLoading() const
{
    return m_sessionLoading.load();
}

bool ConsoleState::snapshotLoading() const
{
    return m_snapshotLoading.load();
}

void ConsoleState::setSessionLoading(bool loading)
{
    if (m_sessionLoading.exchange(loading) != loading)
        emit sessionLoadingStateChanged(loading);
}

void ConsoleState::applySessionDefaults()
{
    // True only during the first run; later runs still emit, but without the force flag that
    // CoreObject reads.
    if (!m_defaultsApplied.load())
        m_initialDefaults.store(true);
    emit setSessionDefaults();
    m_defaultsApplied.store(true);
    m_initialDefaults.store(false);
}

void ConsoleState::beginSnapshotLoad()
{
    m_snapshotLoading.store(true);
    emit snapshotLoadStarts();
    if (m_consoleLimits)
        m_consoleLimits->beginDeferral();
}

void ConsoleState::endSnapshotLoad()
{
    // Deferral ends first, so replayed claims still run with snapshotLoading() true, while
    // listeners of snapshotLoadEnds already read false.
    if (m_consoleLimits)
        m_consoleLimits->endDeferral();
    m_snapshotLoading.store(false);
    emit snapshotLoadEnds();
}

Orvenna::Core::IConsoleLimits *ConsoleState::consoleLimits() const
{
    return m_consoleLimits;
}

} // namespace OrvennaCore
