#pragma once

#include "model/io/SyncSourceOption.h"

#include <QDate>

#include <QObject>

#include <atomic>
#include <mutex>

namespace Orvenna::Core {

// What the engine reports about itself: code dates, measured sample rates and the sync source in
// force. Written on the engine thread, read from the user interface: rates and option are atomic,
// the dates are kept under a mutex.
class EngineInfo : public QObject
{
    Q_OBJECT
public:
    explicit EngineInfo(QObject *parent = nullptr);

    QDate fpgaCodeDate() const;
    QDate sharcCodeDate() const;
    float masterSampleRate() const { return m_masterSampleRate.load(); }
    float wordClockSampleRate() const { return m_wordClockSampleRate.load(); }
    float localAesSampleRate() const { return m_localAesSampleRate.load(); }
    float hostSampleRate() const { return m_hostSampleRate.load(); }
    float wrexa1SampleRate() const { return m_wrexa1SampleRate.load(); }
    float wrexa2SampleRate() const { return m_wrexa2SampleRate.load(); }
    Orvenna::SyncSourceOption syncSourceOption() const { return m_syncSourceOption.load(); }

    // Each stores and announces a value that differs; a NaN rate always differs.
    void setFpgaCodeDate(const QDate &date);
    void setSharcCodeDate(const QDate &date);
    void setMasterSampleRate(float rate);
    void setWordClockSampleRate(float rate);
    void setLocalAesSampleRate(float rate);
    void setHostSampleRate(float rate);
    void setWrexa1SampleRate(float rate);
    void setWrexa2SampleRate(float rate);
    void setSyncSourceOption(Orvenna::SyncSourceOption option);

signals:
    void fpgaCodeDateChanged(QDate date);
    void sharcCodeDateChanged(QDate date);
    void masterSampleRateChanged(float rate);
    void wordClockSampleRateChanged(float rate);
    void localAesSampleRateChanged(float rate);
    void hostSampleRateChanged(float rate);
    void wrexa1SampleRateChanged(float rate);
    void wrexa2SampleRateChanged(float rate);
    void syncSourceOptionChanged();

private:
    bool storeDate(QDate &stored, const QDate &date);
    void storeRate(std::atomic<float> &stored, float rate, void (EngineInfo::*changed)(float));

    mutable std::mutex m_datesMutex;
    QDate m_fpgaCodeDate;
    QDate m_sharcCodeDate;
    std::atomic<float> m_masterSampleRate{0.0f};
    std::atomic<float> m_wordClockSampleRate{0.0f};
    std::atomic<float> m_localAesSampleRate{0.0f};
    std::atomic<float> m_hostSampleRate{0.0f};
    std::atomic<float> m_wrexa1SampleRate{0.0f};
    std::atomic<float> m_wrexa2SampleRate{0.0f};
    std::atomic<Orvenna::SyncSourceOption> m_syncSourceOption{Orvenna::SyncSourceInternal};
};

} // namespace Orvenna::Core
