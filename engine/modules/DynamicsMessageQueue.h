#pragma once

#include "engine/link/EngineRoute.h"

#include "engine/messages/ConsoleMessage.h"

#include <QObject>

#include <deque>
#include <utility>

namespace EMS {

// Holds back keyed-processor messages for 100 ms after a type change, then replays them in order.
class DynamicsMessageQueue : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isScheduled() const { return m_scheduled; }
    void schedule();
    void enqueue(const EMS::ConsoleMessage &message, EMS::EngineRoute route);

public slots:
    void processConsoleMessages();

signals:
    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route);

private:
    bool m_scheduled = false;
    std::deque<std::pair<ConsoleMessage, EngineRoute>> m_messages;
};

} // namespace EMS
