#pragma once

// Emits console messages as the core-to-engine connector does, from the thread it lives on.

#include "engine/messages/ConsoleMessage.h"

#include <QObject>

namespace EngineTesting {

class ConsoleMessageSource : public QObject
{
    Q_OBJECT
public:
    void send(const EMS::ConsoleMessage &message) { emit consoleMessagePending(message); }

signals:
    void consoleMessagePending(EMS::ConsoleMessage message);
};

} // namespace EngineTesting
