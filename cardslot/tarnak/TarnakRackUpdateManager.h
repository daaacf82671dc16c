#pragma once

#include <cstdint>
#include <memory>

namespace Tervane::Wrexa {

class IWrexaFirmwareFile;

// The firmware update of one rack.
class TarnakRackUpdateManager
{
public:
    enum State : int32_t
    {
        Waiting = 0,
        Start = 1,
        Sending = 2,
        Finish = 3,
        FinalWait = 4,
    };

    TarnakRackUpdateManager(uint8_t rackId, uint32_t rackVersion, std::shared_ptr<IWrexaFirmwareFile> image);

    uint8_t rackId() const { return m_rackId; }
    bool updateNeeded() const;
    int64_t remaining() const;
    int64_t readChunk(uint8_t *buffer, int64_t maximum);
    uint32_t flashAddress() const;
    int64_t imageSize() const;
    int imageVersion() const;

    State state() const { return m_state; }
    void setState(State state) { m_state = state; }
    int32_t waitCount() const { return m_waitCount; }
    void countWait() { ++m_waitCount; }
    uint8_t finishSequence() const { return m_finishSequence; }
    void setFinishSequence(uint8_t sequence) { m_finishSequence = sequence; }

private:
    uint8_t m_rackId;
    uint32_t m_rackVersion;
    std::shared_ptr<IWrexaFirmwareFile> m_image;
    uint8_t m_finishSequence = 0;
    int32_t m_waitCount = 0;
    State m_state = Waiting;
};

} // namespace Tervane::Wrexa
