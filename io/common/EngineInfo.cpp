/*
 * Keeps the engine's reported dates, rates and sync source and signals a value only when it
 * differs from the stored one. Each setter goes through a compare-and-store step, and the signal
 * follows once the new value can be read.
 */
#include "io/common/EngineInfo.h"

namespace Orvenna::Core {

EngineInfo::EngineInfo(QObject *parent) : QObject(parent) {}

QDate EngineInfo::fpgaCodeDate() const
{
    std::lock_guard lock(m_datesMutex);
    return m_fpgaCodeDate;
}

QDate EngineInfo::sharcCodeDate() const
{
    std::lock_guard lock(m_datesMutex);
    return m_sharcCodeDate;
}

// Returns true if the date changed and leaves the signal to the setter, so it goes out after the
// mutex is released. A directly connected slot can then call fpgaCodeDate() without locking the
// non-recursive mutex twice.
bool EngineInfo::storeDate(QDate &stored, const QDate &date)
{
    std::lock_guard lock(m_datesMutex);
    if (stored == date)
        return false;
    stored = date;
    return true;
}

// The member pointer names the signal, so the six rate setters share this code. From the initial
// 0, reports of 48000, 48000 and 44100 give two signals. Load and store are separate steps, which
// relies on a single writing thread.
void EngineInfo::storeRate(std::atomic<float> &stored, float rate, void (EngineInfo::*changed)(float))
{
    // A NaN on either side compares unequal, so it is always stored and announced.
    if (stored.load() == rate)
        return;
    stored.store(rate);
    emit(this->*changed)(rate);
}

void EngineInfo::setFpgaCodeDate(const QDate &date)
{
    if (storeDate(m_fpgaCodeDate, date))
        emit fpgaCodeDateChanged(date);
}

void EngineInfo::setSharcCodeDate(const QDate &date)
{
    if (storeDate(m_sharcCodeDate, date))
        emit sharcCodeDateChanged(date);
}

void EngineInfo::setMasterSampleRate(float rate)
{
    storeRate(m_masterSampleRate, rate, &EngineInfo::masterSampleRateChanged);
}

void EngineInfo::setWordClockSampleRate(float rate)
{
    storeRate(m_wordClockSampleRate, rate, &EngineInfo::wordClockSampleRateChanged);
}

void EngineInfo::setLocalAesSampleRate(float rate)
{
    storeRate(m_localAesSampleRate, rate, &EngineInfo::localAesSampleRateChanged);
}

void EngineInfo::setHostSampleRate(float rate)
{
    storeRate(m_hostSampleRate, rate, &EngineInfo::hostSampleRateChanged);
}

void EngineInfo::setWrexa1SampleRate(float rate)
{
    storeRate(m_wrexa1SampleRate, rate, &EngineInfo::wrexa1SampleRateChanged);
}

void EngineInfo::setWrexa2SampleRate(float rate)
{
    storeRate(m_wrexa2SampleRate, rate, &EngineInfo::wrexa2SampleRateChanged);
}

void EngineInfo::setSyncSourceOption(Orvenna::SyncSourceOption option)
{
    // The exchange stores the option and yields the old one in one step. The signal carries no
    // value, so receivers read syncSourceOption().
    if (m_syncSourceOption.exchange(option) != option)
        emit syncSourceOptionChanged();
}

} // namespace Orvenna::Core
