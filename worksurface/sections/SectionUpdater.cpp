#include "sections/SectionUpdater.h"

namespace Orvenna::Worksurface {

namespace {

constexpr int chunkSize = 64;
constexpr int restartDelayMs = 1000;

} // namespace

class SectionUpdater::RestartTask : public ITask
{
public:
    explicit RestartTask(SectionUpdater *updater) : m_updater(updater) {}
    void run() override { m_updater->restartAfterReset(); }

private:
    SectionUpdater *m_updater;
};

SectionUpdater::SectionUpdater(std::shared_ptr<ITaskPool> taskPool, std::shared_ptr<ISettings> settings,
                               std::shared_ptr<Logger> logger)
    : m_taskPool(std::move(taskPool)), m_settings(std::move(settings)), m_logger(std::move(logger))
{}

SectionUpdater::~SectionUpdater() = default;

void SectionUpdater::start(ISectionUpdaterListener *listener)
{
    m_listener = listener;
    m_buffer.clear();
    m_updating = false;
    if (m_file.isOpen())
        m_file.close();
    send(BootloaderPacket(BootloaderCommand::AutoBaud));
}

void SectionUpdater::dataReceived(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    consume();
}

void SectionUpdater::consume()
{
    while (!m_buffer.isEmpty()) {
        const auto byte = uint8_t(m_buffer.at(0));
        if (byte == 0x00) {
            m_buffer.remove(0, 1);
            continue;
        }
        if (byte == uint8_t(BootloaderCommand::NotBootLoader)) {
            m_buffer.remove(0, 1);
            m_logger->info(QStringLiteral("WS UPDATER: Received not in bootloader. Finished updating"));
            setState(Idle);
            return;
        }
        if (byte == uint8_t(BootloaderCommand::CommandNak)) {
            m_buffer.remove(0, 1);
            if (m_state != WaitingAck)
                continue;
            if (m_retries < m_settings->updateRetryCount()) {
                m_logger->info(QStringLiteral("WS UPDATER: TIVA requests resending of last message."));
                ++m_retries;
                send(m_lastPacket);
            } else {
                fail(QStringLiteral("WS UPDATER: Update failed. Unable to send message after %1 retries")
                         .arg(m_retries),
                     RetriesExhausted);
            }
            continue;
        }
        if (byte == uint8_t(BootloaderCommand::CommandAck)) {
            m_buffer.remove(0, 1);
            acknowledged();
            continue;
        }
        if (m_lastPacket.command() == BootloaderCommand::AutoBaud) {
            m_buffer.remove(0, 1);
            continue;
        }
        // A status packet: [size][checksum][data...].
        const int size = byte;
        if (m_buffer.size() - 1 < size - 1)
            return;
        if (size - 1 < 2) {
            m_logger->warning(QStringLiteral("WS UPDATER: Invalid message lenght < 2. Skipping data."));
            m_buffer.remove(0, 1);
            continue;
        }
        const auto checksum = uint8_t(m_buffer.at(1));
        uint8_t sum = 0;
        for (int i = 2; i < size; ++i)
            sum = uint8_t(sum + uint8_t(m_buffer.at(i)));
        if (sum != checksum) {
            m_logger->warning(QStringLiteral("WS UPDATER: Invalid checksum skipping byte."));
            m_buffer.remove(0, 1);
            continue;
        }
        const auto status = uint8_t(m_buffer.at(2));
        m_buffer.remove(0, size);
        statusReceived(status);
    }
}

void SectionUpdater::acknowledged()
{
    m_retries = 0;
    if (m_state != WaitingAck)
        return;
    const BootloaderCommand command = m_lastPacket.command();
    m_lastPacket = BootloaderPacket();
    switch (command) {
    case BootloaderCommand::AutoBaud:
        m_logger->info(QStringLiteral("WS UPDATER: Starting WS update"));
        startUpdate();
        break;
    case BootloaderCommand::Ping:
        m_logger->debug(QStringLiteral("WS UPDATER: Ping acknowledged start firmware load."));
        nextStep();
        break;
    case BootloaderCommand::GetStatus:
        m_logger->debug(QStringLiteral("WS UPDATER: Status message acknowledged. Waiting status reply."));
        setState(WaitingStatus);
        break;
    case BootloaderCommand::Reset:
        m_logger->debug(QStringLiteral("WS UPDATER: Reset acknowledged register task for sending AutoBaud."));
        m_restartTask = std::make_shared<RestartTask>(this);
        m_taskPool->runOnce(restartDelayMs, m_restartTask);
        break;
    default:
        m_logger->debug(QStringLiteral("WS UPDATER: Message acknowledged requesting status."));
        send(BootloaderPacket(BootloaderCommand::GetStatus));
        break;
    }
}

void SectionUpdater::statusReceived(uint8_t status)
{
    if (m_listener)
        m_listener->sendBootloaderPacket(BootloaderPacket(BootloaderCommand::CommandAck));
    m_logger->debug(
        QStringLiteral("WS UPDATER: Received status message: %1.").arg(bootloaderCommandName(status)));
    if (m_state != WaitingStatus)
        return;
    if (status == uint8_t(BootloaderCommand::Success)) {
        nextStep();
        return;
    }
    fail(QStringLiteral("WS UPDATER: Update aborted. Updater received error %1")
             .arg(bootloaderCommandName(status)),
         ErrorStatus);
}

void SectionUpdater::startUpdate()
{
    const QString path = m_settings->firmwarePath();
    if (path.isEmpty() || !QFile::exists(path)) {
        m_logger->warning(
            QStringLiteral(
                "WS UPDATER: Unable to update the worksurface from file: %1. The file does not exist.")
                .arg(path));
        setState(Failed);
        if (m_listener)
            m_listener->updateFinished(FileError);
        finish();
        return;
    }
    // The image is trusted as found; the path used is logged so that a replaced file can be traced.
    m_logger->info(QStringLiteral("WS UPDATER: Updating WS code from file: %1").arg(path));
    m_file.setFileName(path);
    setUpdating(true);
    send(BootloaderPacket(BootloaderCommand::Ping));
}

void SectionUpdater::nextStep()
{
    if (!m_file.isOpen()) {
        if (m_updating && m_file.open(QIODevice::ReadOnly)) {
            const qint64 size = m_file.size();
            m_logger->debug(QStringLiteral("WS UPDATER: Start loading firmware file of %1 bytes.").arg(size));
            const auto rounded = uint32_t((size + chunkSize - 1) / chunkSize * chunkSize);
            // Progress goes first: a boot loader on an in-process link answers inside send.
            if (m_listener)
                m_listener->updateProgress(0);
            send(BootloaderPacket::download(0, rounded));
            return;
        }
        fail(QStringLiteral("WS UPDATER: Update error. Unable to open the firmware file for reading"),
             FileError);
        return;
    }
    if (m_file.atEnd()) {
        finish();
        return;
    }
    QByteArray chunk = m_file.read(chunkSize);
    if (chunk.isEmpty() && !m_file.atEnd()) {
        fail(QStringLiteral("WS UPDATER: Update error. Unable to read from file. The file is not open."),
             FileError);
        return;
    }
    chunk.append(QByteArray(chunkSize - chunk.size(), char(0xFF)));
    const qint64 position = m_file.pos();
    const qint64 size = m_file.size();
    if (m_file.atEnd()) {
        if (m_listener)
            m_listener->updateProgress(100);
        m_logger->debug(QStringLiteral("WS UPDATER: Firmware file loaded."));
    } else {
        const int percent = size > 0 ? int(position * 100 / size) : 100;
        if (m_listener)
            m_listener->updateProgress(percent);
        m_logger->debug(QStringLiteral("WS UPDATER: Downloaded %1 of %2 bytes (%3%).")
                            .arg(position)
                            .arg(size)
                            .arg(percent));
    }
    send(BootloaderPacket(BootloaderCommand::SendData, chunk));
}

void SectionUpdater::fail(const QString &criticalLine, int result)
{
    setState(Failed);
    m_logger->critical(criticalLine);
    if (m_listener)
        m_listener->updateFinished(result);
    finish();
}

void SectionUpdater::finish()
{
    if (m_file.isOpen())
        m_file.close();
    setUpdating(false);
    m_logger->debug(QStringLiteral("WS UPDATER: Finished updating. Reseting the microcontroller."));
    send(BootloaderPacket(BootloaderCommand::Reset));
}

void SectionUpdater::send(const BootloaderPacket &packet)
{
    m_lastPacket = packet;
    if (m_state != WaitingAck)
        setState(WaitingAck);
    if (m_listener)
        m_listener->sendBootloaderPacket(packet);
}

void SectionUpdater::setState(UpdaterState state)
{
    if (m_state == state)
        return;
    m_state = state;
    if (m_listener)
        m_listener->updaterStateChanged();
}

void SectionUpdater::setUpdating(bool updating)
{
    if (m_updating == updating)
        return;
    m_updating = updating;
    if (m_listener)
        m_listener->updaterStateChanged();
}

void SectionUpdater::restartAfterReset()
{
    m_logger->debug(QStringLiteral("WS UPDATER: Run auto updater task after timeout."));
    // The pool holds the task weakly and keeps it locked while it runs, so dropping it here is safe.
    m_restartTask.reset();
    send(BootloaderPacket(BootloaderCommand::AutoBaud));
}

} // namespace Orvenna::Worksurface
