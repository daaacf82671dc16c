#include "engine/modules/DynamicsMessageQueue.h"

#include <QTimer>

namespace EMS {

namespace {

// Long enough for the messages that follow a change of the processor type to gather behind it.
constexpr int gatherWindowMs = 100;

} // namespace

void DynamicsMessageQueue::schedule()
{
    m_scheduled = true;
    QTimer::singleShot(gatherWindowMs, this, &DynamicsMessageQueue::processConsoleMessages);
}

void DynamicsMessageQueue::enqueue(const ConsoleMessage &message, EngineRoute route)
{
    m_messages.emplace_back(message, route);
}

void DynamicsMessageQueue::processConsoleMessages()
{
    while (!m_messages.empty()) {
        const auto next = m_messages.front();
        m_messages.pop_front();
        emit processConsoleMessage(next.first, next.second);
    }
    m_scheduled = false;
}

} // namespace EMS
