/*
 * Reads and writes the sample rate through a weakly held session record, which each access first
 * turns into a shared pointer so that it cannot vanish midway.
 */
#include "io/common/SamplerateSource.h"

#include "model/records/ISessionData.h"

namespace Orvenna::Core {

std::shared_ptr<ISessionData> SamplerateSource::record() const
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    return m_record.lock();
}

SampleRate SamplerateSource::sampleRate() const
{
    const auto data = record();
    return data ? SampleRate(data->sampleRate()) : SampleRate96kHz;
}

void SamplerateSource::setSampleRate(SampleRate rate)
{
    const auto data = record();
    // Without a record the request is dropped silently.
    if (!data || data->sampleRate() == rate)
        return;
    data->setSampleRate(rate);
    emit sampleRateChanged(rate);
}

bool SamplerateSource::setSessionData(std::shared_ptr<ISessionData> data)
{
    {
        // The inner scope ends the lock before sampleRate() below, which takes the same
        // non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_recordMutex);
        m_record = data;
    }
    // Sent on every binding, even at an unchanged rate; a null record announces 96000.
    emit sampleRateChanged(sampleRate());
    return data != nullptr;
}

} // namespace Orvenna::Core
