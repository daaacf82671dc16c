#pragma once

#include <memory>
#include <mutex>

namespace Orvenna::Core {
class ISessionTapTempoData;
}

namespace OrvennaCore {

// The tap-tempo columns of the session record behind a weak reference: fallbacks without a
// record, the clamp and the change test. The session announces what the setters report.
class SessionTapTempo
{
public:
    void setData(std::weak_ptr<Orvenna::Core::ISessionTapTempoData> data);

    // 0 without a record.
    int globalTapTempo() const;
    // Clamps to 10 .. 5000 ms and stores a changed value; true when stored.
    bool setGlobalTapTempo(int milliseconds);
    // False without a record.
    bool enabled() const;
    // True when stored.
    bool setEnabled(bool enabled);

    static int clamp(int milliseconds);

private:
    std::shared_ptr<Orvenna::Core::ISessionTapTempoData> lockData() const;

    mutable std::mutex m_dataMutex;
    std::weak_ptr<Orvenna::Core::ISessionTapTempoData> m_data;
};

} // namespace OrvennaCore
