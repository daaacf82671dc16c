#pragma once

#include "engine/link/IEngineMessageSender.h"

#include "engine/messages/EngineMessage.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <deque>
#include <map>
#include <memory>

namespace Common {
class ILogger;
}

namespace Orvenna::Engine {
class IEngineReceiveFilter;
class IEngineSendBuffer;
} // namespace Orvenna::Engine

namespace EMS {

class EngineConnection;

// The gateway between the engine-side translators and the engine link. Replaceable messages wait in a
// map by header, so that only the latest value of a setting is sent; the others wait in posting order.
// Every send interval the queues are numbered, framed and written in one block, while sending is
// enabled and no engine reset is pending. Received bytes are scanned for frames and checked.
class EngineMessenger : public QObject, public Orvenna::Engine::IEngineMessageSender
{
    Q_OBJECT
public:
    static constexpr int ReceiveLimit = 4096;
    static constexpr int ResetTimeoutMs = 2000;

    // Without a connection the desktop EngineConnection is used.
    EngineMessenger(bool warmBoot, std::shared_ptr<Common::ILogger> logger,
                    std::shared_ptr<EngineConnection> connection = {});
    ~EngineMessenger() override;

    void post(EMS::EngineMessage message) override;
    void discard(quint16 channel, quint8 module) override;

    void start();
    void stop();
    void enableSending();
    void disableSending();
    void resetDone();

    std::shared_ptr<Orvenna::Engine::IEngineSendBuffer> sendBuffer() const { return m_sendBuffer; }
    int receivedErrorCount() const { return m_receivedErrors; }
    int reportedErrorCount() const { return m_reportedErrors; }

public slots:
    void receiveData(QByteArray rawData);
    void sendMessagesToEngine();
    void checkEngineResetIsDone();

signals:
    void messageReceived(EMS::EngineMessage message);
    void errorsReceived(int count);
    void errorsReported(int count);
    void statusMessage(QString status);
    // Emitted from any thread; delivered queued to post.
    void postEngineMessage(EMS::EngineMessage message);

private:
    enum class ErrorKind
    {
        Received,
        Reported,
    };

    void enqueue(const EMS::EngineMessage &message);
    void reportError(const EMS::EngineMessage &message, const QString &text, ErrorKind kind);
    // Handles the frame of the given size at position i; false when the scan moves on one byte.
    bool consumeFrame(int i, int frameSize);

    const std::shared_ptr<Common::ILogger> m_logger;
    const std::shared_ptr<EngineConnection> m_connection;
    const std::shared_ptr<Orvenna::Engine::IEngineSendBuffer> m_sendBuffer;
    const std::shared_ptr<Orvenna::Engine::IEngineReceiveFilter> m_receiveFilter;
    QTimer m_sendTimer;
    QByteArray m_receiveBuffer;
    int m_receivedErrors = 0;
    int m_reportedErrors = 0;
    std::map<quint64, EMS::EngineMessage> m_pending;
    std::deque<EMS::EngineMessage> m_fifo;
    std::atomic<bool> m_sendingEnabled{false};
    std::atomic<bool> m_resetPending;
};

} // namespace EMS
