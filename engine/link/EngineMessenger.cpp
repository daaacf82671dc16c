/*
 * Queues messages for the engine, sends them in blocks on a timer and cuts the incoming bytes into
 * checked frames. Messages that must all arrive wait in m_fifo, while replaceable values wait in
 * m_pending, where a newer value takes the place of an older one. Nothing is sent while sending is
 * disabled or a reset is pending, but messages still queue up. Received bytes gather in
 * m_receiveBuffer until a whole frame is there, and faults go through reportError().
 */
#include "engine/link/EngineMessenger.h"

#include "engine/link/DefaultEngineSendBuffer.h"
#include "engine/link/EngineConnection.h"
#include "engine/link/IEngineReceiveFilter.h"

#include "engine/messages/EngineLog.h"
#include "engine/messages/EngineMessageMetaTypes.h"
#include "model/ILogger.h"
#include "model/ThreadAwareDelete.h"

#include <QtDebug>
#include <QtEndian>

#include <algorithm>

namespace EMS {

namespace {

constexpr quint8 SyncLow = 0xA5;
constexpr quint8 SyncHigh = 0xFF;
// The length byte counts the 32-bit words after the first one, so 4 means a frame of 20 bytes.
constexpr int MinimumLengthByte = 4;

// Released on its own thread, or at once when that thread has ended.
std::shared_ptr<EngineConnection> desktopConnection()
{
    return std::shared_ptr<EngineConnection>(new EngineConnection, &OrvennaCore::deleteOnItsThread);
}

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

EngineMessenger::EngineMessenger(bool warmBoot, std::shared_ptr<Common::ILogger> logger,
                                 std::shared_ptr<EngineConnection> connection)
    : m_logger(std::move(logger)), m_connection(connection ? std::move(connection) : desktopConnection()),
      m_sendBuffer(std::make_shared<Orvenna::Engine::DefaultEngineSendBuffer>(m_connection)),
      m_receiveFilter(std::make_shared<Orvenna::Engine::DefaultEngineReceiveFilter>()),
      m_resetPending(!warmBoot)
{
    registerEngineMessageMetaTypes();
    connect(&m_sendTimer, &QTimer::timeout, this, &EngineMessenger::sendMessagesToEngine);
    connect(this, &EngineMessenger::postEngineMessage, this, &EngineMessenger::post, Qt::QueuedConnection);
    // After a cold boot, sending waits for resetDone(); this timer ends the wait if the engine
    // never answers.
    QTimer::singleShot(ResetTimeoutMs, this, &EngineMessenger::checkEngineResetIsDone);
}

EngineMessenger::~EngineMessenger()
{
    stop();
}

void EngineMessenger::post(EMS::EngineMessage message)
{
    const int module = message.module();
    if (module == EngineMessage::System) {
        const int command = message.parameter();
        // Reset commands are dropped here and never reach a queue.
        if (command == EngineMessage::Reset)
            return;
        // These system commands and the effects messages below go straight to the FIFO, so each
        // one is sent in order and none replaces another. The three exceptions take the normal
        // route through enqueue().
        if (!message.isSampleRateRequest() && command != EngineMessage::KeepAlive &&
            command != EngineMessage::StatusBlock) {
            m_fifo.push_back(std::move(message));
            return;
        }
    } else if (module == EngineMessage::FXsend || module == EngineMessage::FXcontrol) {
        m_fifo.push_back(std::move(message));
        return;
    }
    enqueue(message);
}

void EngineMessenger::enqueue(const EMS::EngineMessage &message)
{
    if (message.isReplaceable()) {
        // Only the newest value per key survives: three changes made between two blocks are sent
        // as one message.
        m_pending.insert_or_assign(message.key(), message);
        return;
    }
    // The older replaceable value must not follow this one.
    m_pending.erase(message.key());
    m_fifo.push_back(message);
}

// Removes waiting messages from both queues; those already sent are not affected.
void EngineMessenger::discard(quint16 channel, quint8 module)
{
    const auto matching = [channel, module](const EngineMessage &message) {
        return message.matches(channel, module);
    };
    m_fifo.erase(std::remove_if(m_fifo.begin(), m_fifo.end(), matching), m_fifo.end());
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (matching(it->second))
            it = m_pending.erase(it);
        else
            ++it;
    }
}

void EngineMessenger::start()
{
    // Stopping first removes an earlier connection, so a restart does not deliver received data
    // twice. The signal is connected before the link opens so that no early bytes are missed.
    stop();
    connect(m_connection.get(), &EngineConnection::dataReceived, this, &EngineMessenger::receiveData);
    m_connection->open();
    m_sendTimer.start(m_sendBuffer->sendInterval());
}

void EngineMessenger::stop()
{
    m_sendTimer.stop();
    m_connection->close();
    disconnect(m_connection.get(), &EngineConnection::dataReceived, this, &EngineMessenger::receiveData);
}

void EngineMessenger::enableSending()
{
    m_sendingEnabled.exchange(true);
}

void EngineMessenger::disableSending()
{
    m_sendingEnabled.exchange(false);
}

void EngineMessenger::resetDone()
{
    m_resetPending.exchange(false);
    qCDebug(engineLog) << "Engine reset done. Ready to receive data.";
}

void EngineMessenger::checkEngineResetIsDone()
{
    // The timer also fires after a warm boot or a reset that finished in time; there is then
    // nothing to clear.
    if (!m_resetPending.load())
        return;
    qCWarning(engineLog)
        << "Engine did not respond to the reset command in timely manner. Clearing the reset state.";
    resetDone();
}

void EngineMessenger::sendMessagesToEngine()
{
    if (!m_sendingEnabled.load() || m_resetPending.load() || (m_fifo.empty() && m_pending.empty()))
        return;
    m_sendTimer.stop();
    // The FIFO goes first and replaceable values take the room left, so a long FIFO delays them.
    // What does not fit waits for the next timer run.
    while (!m_fifo.empty() && m_sendBuffer->canAppend()) {
        m_sendBuffer->append(m_fifo.front());
        m_fifo.pop_front();
    }
    while (!m_pending.empty() && m_sendBuffer->canAppend()) {
        m_sendBuffer->append(m_pending.begin()->second);
        m_pending.erase(m_pending.begin());
    }
    m_sendBuffer->flush();
    // The interval is read again because flush() may have lengthened it.
    m_sendTimer.start(m_sendBuffer->sendInterval());
}

void EngineMessenger::receiveData(QByteArray rawData)
{
    m_receiveBuffer.append(rawData);
    if (m_receiveBuffer.size() > ReceiveLimit) {
        const int size = m_receiveBuffer.size();
        // The whole buffer goes, the new bytes included, and the search for a frame begins afresh
        // with the next data.
        m_receiveBuffer.clear();
        reportError(EngineMessage(), QStringLiteral("Buffer was too big: %1 data ignored.").arg(size),
                    ErrorKind::Received);
        return;
    }
    int i = 0;
    while (i < m_receiveBuffer.size()) {
        // Fetched anew on each pass, because consumeFrame() may remove bytes and invalidate the
        // pointer.
        const auto *bytes = reinterpret_cast<const uchar *>(m_receiveBuffer.constData());
        const int available = m_receiveBuffer.size() - i;
        const int length = bytes[i];
        const int frameSize = (length + 1) * 4;
        // The two length tests come first, so bytes i + 2 and i + 3 are known to exist when they
        // are read. A frame that is still incomplete fails here, stays in the buffer and is tried
        // again when more data arrives.
        const bool frameStart = length >= MinimumLengthByte && available >= frameSize &&
                                bytes[i + 2] == SyncLow && bytes[i + 3] == SyncHigh;
        // A consumed frame shortens the buffer, so the scan restarts at 0; otherwise it moves on
        // by one byte.
        i = frameStart && consumeFrame(i, frameSize) ? 0 : i + 1;
    }
}

// Returns false only for a wrong checksum, with the buffer unchanged; true means that bytes were
// removed.
bool EngineMessenger::consumeFrame(int i, int frameSize)
{
    const char *frameBytes = m_receiveBuffer.constData() + i;
    const int length = frameSize / 4 - 1;
    const quint32 sum = frameChecksum(frameBytes, length);
    // The checksum is the last word, in little-endian order: with length 4 it starts at byte 16.
    const quint32 received = qFromLittleEndian<quint32>(frameBytes + 4 * length);
    if (sum != received) {
        reportError(EngineMessage(), QStringLiteral("Invalid checksum %1 != %2").arg(sum).arg(received),
                    ErrorKind::Received);
        return false;
    }

    const EngineMessage message(m_receiveBuffer.mid(i, frameSize));
    if (message.isValid()) {
        // Bytes ahead of the frame belong to no frame; they are saved for the report before the
        // buffer is cut.
        const QByteArray skipped = m_receiveBuffer.left(i);
        m_receiveBuffer.remove(0, i + frameSize);
        // The filter decides only whether the message is passed on; the error checks below run
        // either way.
        if (m_receiveFilter->accept(message))
            emit messageReceived(message);
        const auto sequenceError = message.sequenceError();
        if (sequenceError.present) {
            reportError(
                message,
                QStringLiteral("Engine reported sequence error. The sequence received was %2 when the "
                               "last known sequence was %1 Current sequency number is: %3")
                    .arg(sequenceError.lastKnownSequence)
                    .arg(sequenceError.receivedSequence)
                    .arg(m_sendBuffer->sequence()),
                ErrorKind::Received);
        }
        if (!skipped.isEmpty())
            reportError(message, QStringLiteral("Rx data error from engine: %1 ignored").arg(hex(skipped)),
                        ErrorKind::Received);
    } else {
        // Only the bytes up to and including the first one of the bad frame are dropped, since a
        // real frame may begin inside it.
        m_receiveBuffer.remove(0, i + 1);
        reportError(message, QStringLiteral("Invalid engine message: %1").arg(hex(m_receiveBuffer)),
                    ErrorKind::Received);
    }
    if (message.isErrorReport())
        reportError(message, QStringLiteral("Engine reports error: %1").arg(message.toString()),
                    ErrorKind::Reported);
    return true;
}

void EngineMessenger::reportError(const EMS::EngineMessage &message, const QString &text, ErrorKind kind)
{
    // Faults found on receipt and errors sent by the engine are counted apart; the filter is given
    // their sum.
    if (kind == ErrorKind::Received)
        emit errorsReceived(++m_receivedErrors);
    else
        emit errorsReported(++m_reportedErrors);
    m_receiveFilter->report(message, text, m_receivedErrors + m_reportedErrors);
    emit statusMessage(QStringLiteral("EngineMessenger ERROR: ") + text);
    qCWarning(engineLog).noquote() << "EngineMessenger ERROR:" << text;
}

} // namespace EMS
