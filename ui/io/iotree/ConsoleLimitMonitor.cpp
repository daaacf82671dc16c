/*
 * Passes the free counts of four console limits on to QML. Reads go straight to the core limits
 * with nothing cached, and the core's single change signal, which carries a limit type, is split
 * into one notify signal per property.
 */
#include "ui/io/iotree/ConsoleLimitMonitor.h"

#include "model/IConsoleLimits.h"

namespace UserInterface {

using Orvenna::Core::ConsoleLimitType;

ConsoleLimitMonitor::ConsoleLimitMonitor(Orvenna::Core::IConsoleLimits *limits, QObject *parent)
    : QObject(parent), m_limits(limits)
{
    // Direct: the core may count from another thread; QML gets the signals queued from there. The
    // connection ends with this monitor.
    if (m_limits)
        connect(
            m_limits, &Orvenna::Core::IConsoleLimits::freeLimitCountChanged, this,
            [this](ConsoleLimitType type) { onFreeLimitCountChanged(type); }, Qt::DirectConnection);
}

// Gives 0 when there are no limits, so QML sees nothing free instead of failing.
int ConsoleLimitMonitor::freeCount(ConsoleLimitType type) const
{
    return m_limits ? m_limits->freeCount(type) : 0;
}

int ConsoleLimitMonitor::freeValvixCount() const
{
    return freeCount(Orvenna::Core::ValvixLimit);
}

int ConsoleLimitMonitor::freeMultibandDynamicsCount() const
{
    return freeCount(Orvenna::Core::MultiBandDynamicsLimit);
}

int ConsoleLimitMonitor::freeSharcDelayCount() const
{
    return freeCount(Orvenna::Core::SharcDelayLimit);
}

int ConsoleLimitMonitor::freeDynamicEqualiserCount() const
{
    return freeCount(Orvenna::Core::DynamicEqualiserLimit);
}

// Runs in the thread that emitted the core signal, because the connection is direct, so it should
// do no more than emit. A limit type not listed here is ignored; a new property needs its own
// case, or its bindings will not refresh.
void ConsoleLimitMonitor::onFreeLimitCountChanged(ConsoleLimitType type)
{
    switch (type) {
    case Orvenna::Core::MultiBandDynamicsLimit:
        emit freeMultiBandDynamicsCountChanged();
        break;
    case Orvenna::Core::ValvixLimit:
        emit freeValvixCountChanged();
        break;
    case Orvenna::Core::SharcDelayLimit:
        emit freeSharcDelayCountChanged();
        break;
    case Orvenna::Core::DynamicEqualiserLimit:
        emit freeDynamicEqualiserCountChanged();
        break;
    }
}

} // namespace UserInterface
