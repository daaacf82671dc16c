/*
 * Builds a manager and a messenger over a capturing connection, so that a test can hand in a
 * console message and look at the frames that result. send() passes the message to the manager and
 * drain() pushes the messenger until nothing is left, returning only frames not returned before.
 * The free functions select frames by header fields and build the payload expected for a route.
 */
#pragma once

// The engine side as the composition root builds it on one thread, writing into a capturing link.

#include "tests/engine/CapturingEngineConnection.h"
#include "tests/engine/EngineTestDoubles.h"

#include "engine/EngineManager.h"
#include "engine/link/EngineMessenger.h"
#include "engine/messages/EngineMessageMetaTypes.h"
#include "model/NullLogger.h"

#include <QCoreApplication>

#include <functional>

namespace EngineTesting {

using FramePredicate = std::function<bool(const EMS::EngineMessage &)>;

inline FramePredicate frameOf(quint8 module, quint8 parameter)
{
    return [=](const EMS::EngineMessage &frame) {
        return frame.module() == module && frame.parameter() == parameter;
    };
}

inline FramePredicate frameAt(quint16 channel, quint16 port, quint8 module, quint8 parameter)
{
    return [=](const EMS::EngineMessage &frame) {
        return frame.channel() == channel && frame.portBandBuss() == port && frame.module() == module &&
               frame.parameter() == parameter;
    };
}

inline QVector<EMS::EngineMessage> select(const QVector<EMS::EngineMessage> &frames,
                                          const FramePredicate &predicate)
{
    QVector<EMS::EngineMessage> selected;
    for (const EMS::EngineMessage &frame : frames)
        if (predicate(frame))
            selected.append(frame);
    return selected;
}

// Borrows a message to turn the 64-bit header value into payload bytes. For 0x1234, 0x5678, 0x9a,
// 0xbc payload word 0 is 0x9abc0000 and word 1 is 0x12345678.
inline QByteArray route(quint16 channel, quint16 port, quint8 module, quint8 point)
{
    EMS::EngineMessage carrier(0, 0, 0, 0, true);
    carrier.setPayload(EMS::EngineMessage::headerValue(channel, port, module, point));
    return carrier.payload();
}

// Messenger and manager over a capturing link; sending enabled, no reset pending.
class EngineSide
{
public:
    // The boot flag goes to the manager only. The messenger is always built warm, because
    // otherwise drain() would return nothing until a reset was confirmed or timed out.
    explicit EngineSide(const Orvenna::Engine::IEngineSettings &settings, bool warmBoot = true)
        : connection(std::make_shared<CapturingEngineConnection>()),
          messenger(std::make_shared<EMS::EngineMessenger>(true, std::make_shared<Common::NullLogger>(),
                                                           connection)),
          cardSlots(std::make_shared<RecordingWrexaController>())
    {
        EMS::registerEngineMessageMetaTypes();
        manager = std::make_unique<EMS::EngineManager>(warmBoot, std::make_shared<Common::NullLogger>(),
                                                       settings, cardSlots, messenger);
        messenger->enableSending();
    }

    // Writes everything pending and returns the frames written since the last call.
    QVector<EMS::EngineMessage> drain()
    {
        // One call may write only part of the queues, so this repeats until a call adds no block.
        // Starting at -1 guarantees at least one call.
        for (int before = -1; before != connection->blocks.size();) {
            before = connection->blocks.size();
            messenger->sendMessagesToEngine();
        }
        const QVector<EMS::EngineMessage> all = connection->frames();
        const QVector<EMS::EngineMessage> fresh = all.mid(m_seen);
        m_seen = all.size();
        return fresh;
    }

    QVector<EMS::EngineMessage> send(const EMS::ConsoleMessage &message)
    {
        // Discards what was pending, so that the result holds only what this message caused.
        drain();
        manager->processConsoleMessage(message);
        return drain();
    }

    std::shared_ptr<CapturingEngineConnection> connection;
    std::shared_ptr<EMS::EngineMessenger> messenger;
    std::shared_ptr<RecordingWrexaController> cardSlots;
    std::shared_ptr<EMS::EngineManager> manager;

private:
    // Number of captured frames already handed out. With 10 seen and 14 captured, the next drain()
    // returns the last 4.
    int m_seen = 0;
};

} // namespace EngineTesting
