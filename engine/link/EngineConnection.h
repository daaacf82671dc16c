#pragma once

#include "engine/link/IEngineConnection.h"

#include <QObject>

namespace EMS {

// The engine link of the desktop program: there is no engine behind it. Opening and closing only log,
// sent bytes are discarded and nothing is ever received.
class EngineConnection : public QObject, public Orvenna::Engine::IEngineConnection
{
    Q_OBJECT
public:
    using QObject::QObject;

    void send(const QByteArray &data) override;
    virtual void open();
    virtual void close();

signals:
    void dataReceived(QByteArray data);
};

} // namespace EMS
