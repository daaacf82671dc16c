#include "serial/SectionConnection.h"

#include "Clock.h"

namespace Orvenna::Worksurface {

namespace {

constexpr int64_t nanosecondsPerMillisecond = 1000000;

int64_t elapsedMs(int64_t now, int64_t since)
{
    return (now - since) / nanosecondsPerMillisecond;
}

} // namespace

SectionConnection::SectionConnection(uint8_t sectionIndex, std::shared_ptr<RootSerialMessageHandler> router,
                                     std::shared_ptr<ISerialMessageQueue> queue,
                                     std::shared_ptr<ISerialConnection> serial,
                                     std::shared_ptr<ITaskPool> taskPool,
                                     std::unique_ptr<ISectionUpdater> updater, std::shared_ptr<Logger> logger)
    : m_sectionIndex(sectionIndex), m_router(std::move(router)), m_queue(std::move(queue)),
      m_serial(std::move(serial)), m_updater(std::move(updater)), m_logger(std::move(logger)),
      m_taskPool(std::move(taskPool)), m_recoveryDeadline(Clock::nowNanoseconds())
{
    m_serial->setDataReceiver(this);
}

SectionConnection::~SectionConnection()
{
    if (m_step)
        m_step->cancel();
    m_serial->setDataReceiver(nullptr);
}

void SectionConnection::setState(SectionState state)
{
    if (state == m_state)
        return;
    if (state == SectionState::Connected)
        m_lastReceive = Clock::nowNanoseconds() + int64_t(silenceMs) * nanosecondsPerMillisecond;
    m_state = state;
    if (m_listener)
        m_listener->sectionStateChanged(m_sectionIndex, state);
}

void SectionConnection::writeNow(const SerialMessage &message)
{
    m_serial->send(message);
    m_serial->flush();
}

void SectionConnection::connect()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_serial->isOpen())
        return;
    clear();
    m_serial->open();
    setState(SectionState::Connecting);
    // One step per connection, however often the link is restarted.
    if (m_step)
        m_step->cancel();
    m_step = m_taskPool->runRepeatedly(stepMs, weak_from_this());
    m_updater->start(this);
}

void SectionConnection::disconnect()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_serial->isOpen())
        m_serial->close();
    setState(SectionState::Disconnected);
}

void SectionConnection::calibrate()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_state != SectionState::Connected)
        return;
    setState(SectionState::Calibrating);
    writeNow(SerialMessage(SerialMessage::Calibrate, 0));
}

void SectionConnection::synchronise()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
}

void SectionConnection::enqueue(const SerialMessage &message)
{
    m_queue->enqueue(message);
}

// The receive path takes no lock: software answers arrive inside connect, calibrate and the step.
void SectionConnection::dataReceived(const QByteArray &bytes)
{
    m_lastReceive = Clock::nowNanoseconds();
    if (m_updater->isActive()) {
        m_updater->dataReceived(bytes);
        return;
    }
    parse(bytes);
}

void SectionConnection::messageReceived(const SerialMessage &message)
{
    if (m_router->handleMessage(message)) {
        setState(SectionState::Connected);
        return;
    }
    const auto unknown = [&] {
        m_logger->critical(
            QStringLiteral("Unable to handle unkown message from section %1. Device id: %2 message type: %3")
                .arg(m_sectionIndex)
                .arg(message.deviceId())
                .arg(message.type()));
    };
    switch (message.type()) {
    case SerialMessage::SerialError:
        m_logger->critical(QStringLiteral("Received serial error from the section %1.").arg(m_sectionIndex));
        writeNow(SerialMessage::rawFlush());
        setState(SectionState::Recovering);
        m_recoveryDeadline = Clock::nowNanoseconds() + int64_t(recoveryMs) * nanosecondsPerMillisecond;
        m_router->resendState(false);
        break;
    case SerialMessage::Calibrate:
        m_logger->info(QStringLiteral("Calibration of section %1 done.").arg(m_sectionIndex));
        setState(SectionState::Connected);
        m_router->resendState(true);
        break;
    case SerialMessage::Bootloader:
        m_logger->critical(
            QStringLiteral(
                "Received bootloader from the section %1 but the section is not in bootloader mode.")
                .arg(m_sectionIndex));
        unknown();
        break;
    case SerialMessage::Echo:
        m_logger->info(QStringLiteral("Echo from section %1").arg(m_sectionIndex));
        unknown();
        break;
    default:
        unknown();
        break;
    }
}

void SectionConnection::invalidDataReceived(const QByteArray &bytes)
{
    if (bytes.size() > badBytesBeforeError)
        writeNow(SerialMessage(SerialMessage::SerialError, 0));
    m_logger->warning(QStringLiteral("Section %1 received bad data: '%2'")
                          .arg(m_sectionIndex)
                          .arg(QString::fromLatin1(bytes.toHex())));
}

void SectionConnection::run()
{
    const int64_t now = Clock::nowNanoseconds();
    if (elapsedMs(now, m_lastPing) > pingIntervalMs &&
        (m_state == SectionState::Connected || m_state == SectionState::NoResponse)) {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        writeNow(SerialMessage(SerialMessage::Status, 0));
        m_lastPing = now;
    }
    switch (m_state) {
    case SectionState::Connected: {
        {
            std::lock_guard<std::recursive_mutex> lock(m_lock);
            if (elapsedMs(now, m_lastReceive) > silenceMs) {
                m_logger->warning(
                    QStringLiteral("Section %1 has not received response in timely manner. Setting state to "
                                   "NoResponse.")
                        .arg(m_sectionIndex));
                setState(SectionState::NoResponse);
                return;
            }
            for (int i = 0; i < messagesPerStep && !m_queue->nothingDue(); ++i) {
                const SerialMessage message = m_queue->takeDue();
                if (message.valid())
                    m_serial->send(message);
            }
            m_serial->flush();
        }
        if (m_listener)
            m_listener->messagesWritten(m_serial->sentCount());
        break;
    }
    case SectionState::Recovering:
        if (m_recoveryDeadline < now)
            setState(SectionState::Connected);
        break;
    case SectionState::NoResponse:
        if (elapsedMs(now, m_lastReceive) > restartSilenceMs) {
            m_logger->warning(
                QStringLiteral("Section %1 has not received response in long time. Restart the connection...")
                    .arg(m_sectionIndex));
            {
                std::lock_guard<std::recursive_mutex> lock(m_lock);
                if (m_serial->isOpen())
                    m_serial->close();
                setState(SectionState::Disconnected);
            }
            connect();
        }
        break;
    default:
        break;
    }
}

void SectionConnection::updaterStateChanged()
{
    if (m_updater->isUpdating())
        setState(SectionState::Updating);
    else if (m_updater->isActive())
        setState(SectionState::Connecting);
    else
        setState(SectionState::Connected);
}

void SectionConnection::updateProgress(int percent)
{
    if (m_listener)
        m_listener->sectionUpdateProgress(m_sectionIndex, uint8_t(percent));
}

void SectionConnection::sendBootloaderPacket(const BootloaderPacket &packet)
{
    m_serial->writeBootloaderPacket(packet);
}

void SectionConnection::updateFinished(int) {}

} // namespace Orvenna::Worksurface
