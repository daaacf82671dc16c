#pragma once

namespace Orvenna::Core {

// The tap-tempo columns of the stored session record.
class ISessionTapTempoData
{
public:
    virtual ~ISessionTapTempoData() = default;

    // Milliseconds.
    virtual int globalTapTempo() const = 0;
    virtual void setGlobalTapTempo(int milliseconds) = 0;
    virtual bool globalTapTempoEnabled() const = 0;
    virtual void setGlobalTapTempoEnabled(bool enabled) = 0;
};

} // namespace Orvenna::Core
