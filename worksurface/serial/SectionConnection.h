#pragma once

#include "ITaskPool.h"
#include "Logger.h"
#include "sections/ISectionUpdater.h"
#include "serial/ISectionConnection.h"
#include "serial/ISerialConnection.h"
#include "serial/ISerialMessageQueue.h"
#include "serial/RootSerialMessageHandler.h"
#include "serial/SerialMessageParser.h"

#include <memory>
#include <mutex>

namespace Orvenna::Worksurface {

class SectionConnection : public SerialMessageParser,
                          public ISectionConnection,
                          public ISerialDataReceiver,
                          public ISectionUpdaterListener,
                          public ITask,
                          public std::enable_shared_from_this<SectionConnection>
{
public:
    static constexpr int stepMs = 50;
    static constexpr int pingIntervalMs = 2000;
    static constexpr int silenceMs = 10000;
    static constexpr int restartSilenceMs = 20000;
    static constexpr int recoveryMs = 1000;
    static constexpr int messagesPerStep = 20;
    static constexpr int badBytesBeforeError = 10;

    SectionConnection(uint8_t sectionIndex, std::shared_ptr<RootSerialMessageHandler> router,
                      std::shared_ptr<ISerialMessageQueue> queue, std::shared_ptr<ISerialConnection> serial,
                      std::shared_ptr<ITaskPool> taskPool, std::unique_ptr<ISectionUpdater> updater,
                      std::shared_ptr<Logger> logger);
    ~SectionConnection() override;

    uint8_t index() const override { return m_sectionIndex; }
    SectionState state() const override { return m_state; }
    void connect() override;
    void disconnect() override;
    void calibrate() override;
    void synchronise() override;
    void enqueue(const SerialMessage &message) override;
    void setStateListener(ISectionStateListener *listener) override { m_listener = listener; }

    void dataReceived(const QByteArray &bytes) override;

    void updaterStateChanged() override;
    void updateProgress(int percent) override;
    void sendBootloaderPacket(const BootloaderPacket &packet) override;
    void updateFinished(int result) override;

    void run() override;

protected:
    void messageReceived(const SerialMessage &message) override;
    void invalidDataReceived(const QByteArray &bytes) override;

private:
    void setState(SectionState state);
    void writeNow(const SerialMessage &message);

    const uint8_t m_sectionIndex;
    // Recursive: a state listener or an in-process link may call back in on the same thread.
    std::recursive_mutex m_lock;
    std::shared_ptr<RootSerialMessageHandler> m_router;
    std::shared_ptr<ISerialMessageQueue> m_queue;
    std::shared_ptr<ISerialConnection> m_serial;
    std::unique_ptr<ISectionUpdater> m_updater;
    std::shared_ptr<Logger> m_logger;
    std::shared_ptr<ITaskPool> m_taskPool;
    std::shared_ptr<ITaskHandle> m_step;
    int64_t m_recoveryDeadline;
    ISectionStateListener *m_listener = nullptr;
    SectionState m_state = SectionState::Disconnected;
    int64_t m_lastPing = 0;
    int64_t m_lastReceive = 0;
};

} // namespace Orvenna::Worksurface
