#pragma once

// The engine link of the tests: keeps every block written and can deliver received bytes.

#include "engine/link/EngineConnection.h"
#include "engine/messages/EngineMessage.h"

#include <QByteArray>
#include <QVector>

namespace EngineTesting {

class CapturingEngineConnection : public EMS::EngineConnection
{
    Q_OBJECT
public:
    void send(const QByteArray &data) override
    {
        blocks.append(data);
        emit blockWritten();
    }
    void open() override { ++opened; }
    void close() override { ++closed; }

    void receive(const QByteArray &data) { emit dataReceived(data); }

    // Every frame written so far, in wire order, parsed back.
    QVector<EMS::EngineMessage> frames() const
    {
        QVector<EMS::EngineMessage> parsed;
        for (const QByteArray &block : blocks) {
            for (int at = 0; at + 4 <= block.size();) {
                const int size = (quint8(block.at(at)) + 1) * 4;
                parsed.append(EMS::EngineMessage(block.mid(at, size)));
                at += size;
            }
        }
        return parsed;
    }

    QVector<QByteArray> blocks;
    int opened = 0;
    int closed = 0;

signals:
    void blockWritten();
};

} // namespace EngineTesting
