#include "model/SessionTapTempo.h"

#include "model/ISessionTapTempo.h"
#include "model/records/ISessionTapTempoData.h"

#include <algorithm>

namespace OrvennaCore {

void SessionTapTempo::setData(std::weak_ptr<Orvenna::Core::ISessionTapTempoData> data)
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    m_data = std::move(data);
}

std::shared_ptr<Orvenna::Core::ISessionTapTempoData> SessionTapTempo::lockData() const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    return m_data.lock();
}

int SessionTapTempo::globalTapTempo() const
{
    const auto data = lockData();
    return data ? data->globalTapTempo() : 0;
}

bool SessionTapTempo::setGlobalTapTempo(int milliseconds)
{
    const auto data = lockData();
    if (!data)
        return false;
    const int clamped = clamp(milliseconds);
    if (data->globalTapTempo() == clamped)
        return false;
    data->setGlobalTapTempo(clamped);
    return true;
}

bool SessionTapTempo::enabled() const
{
    const auto data = lockData();
    return data && data->globalTapTempoEnabled();
}

bool SessionTapTempo::setEnabled(bool enabled)
{
    const auto data = lockData();
    if (!data || data->globalTapTempoEnabled() == enabled)
        return false;
    data->setGlobalTapTempoEnabled(enabled);
    return true;
}

int SessionTapTempo::clamp(int milliseconds)
{
    using Limits = Orvenna::Core::Limits::TapTempo;
    return std::clamp(milliseconds, Limits::minimum, Limits::maximum);
}

} // namespace OrvennaCore
