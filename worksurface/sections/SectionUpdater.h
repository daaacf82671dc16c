#pragma once

#include "ISettings.h"
#include "ITaskPool.h"
#include "Logger.h"
#include "sections/ISectionUpdater.h"

#include <QFile>

#include <memory>

namespace Orvenna::Worksurface {

class SectionUpdater : public ISectionUpdater
{
public:
    enum UpdaterState
    {
        WaitingAck = 0,
        WaitingStatus = 1,
        Failed = 3,
        Idle = 4
    };
    enum Result
    {
        FileError = 0,
        RetriesExhausted = 1,
        ErrorStatus = 2
    };

    SectionUpdater(std::shared_ptr<ITaskPool> taskPool, std::shared_ptr<ISettings> settings,
                   std::shared_ptr<Logger> logger);
    ~SectionUpdater() override;

    bool isActive() const override { return m_state != Idle; }
    bool isUpdating() const override { return m_updating; }
    void start(ISectionUpdaterListener *listener) override;
    void dataReceived(const QByteArray &bytes) override;

    UpdaterState state() const { return m_state; }

private:
    class RestartTask;

    void consume();
    void acknowledged();
    void statusReceived(uint8_t status);
    void startUpdate();
    void nextStep();
    void fail(const QString &criticalLine, int result);
    void finish();
    void send(const BootloaderPacket &packet);
    void setState(UpdaterState state);
    void setUpdating(bool updating);
    void restartAfterReset();

    std::shared_ptr<ITaskPool> m_taskPool;
    std::shared_ptr<ISettings> m_settings;
    std::shared_ptr<Logger> m_logger;
    bool m_updating = false;
    QByteArray m_buffer;
    QFile m_file;
    ISectionUpdaterListener *m_listener = nullptr;
    BootloaderPacket m_lastPacket;
    UpdaterState m_state = Idle;
    int m_retries = 0;
    std::shared_ptr<RestartTask> m_restartTask;
};

} // namespace Orvenna::Worksurface
