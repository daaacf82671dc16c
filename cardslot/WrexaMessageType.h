#pragma once

namespace Tervane::Wrexa {

// Type codes of the link messages; the frame carries the low byte. Codes without a name here are
// family messages, written as WrexaMessageType(code).
enum class WrexaMessageType : int
{
    Restart = 1,
    ChecksumError = 2,
    BootLoader = 4,
    Echo = 5,
    HostEngineType = 7,
    Empty = 10,
    Status = 30,
    SyncSource = 33,
    PortSamplerate = 37,
    CardStatus = 38,
    UpdateFpga = 39,
    AutoSrc = 45,
    Ack = 50,
    ClockLock = 51,
    BackplaneRate = 52,
};

} // namespace Tervane::Wrexa
