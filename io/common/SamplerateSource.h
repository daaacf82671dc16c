#pragma once

#include "model/io/ISamplerateSource.h"

#include <memory>
#include <mutex>

namespace Orvenna::Core {

// The session's sample rate, read from and written to the session record it references weakly.
class SamplerateSource : public ISamplerateSource
{
    Q_OBJECT
public:
    using ISamplerateSource::ISamplerateSource;

    // 96000 while no record is bound.
    SampleRate sampleRate() const override;
    void setSampleRate(SampleRate rate) override;
    bool setSessionData(std::shared_ptr<ISessionData> data) override;

private:
    std::shared_ptr<ISessionData> record() const;

    // Bound on the GUI thread while the engine thread may read; the lock guards the pointer only.
    mutable std::mutex m_recordMutex;
    std::weak_ptr<ISessionData> m_record;
};

} // namespace Orvenna::Core
