#pragma once

namespace Tervane::Wrexa {

class WrexaMessage;

// Loads an FPGA image over the running link.
class IWrexaCardFpgaUpdater
{
public:
    virtual ~IWrexaCardFpgaUpdater() = default;

    // Aborts when nothing has been written for too long.
    virtual void checkTimeout() = 0;
    // False when nothing could be started; nothing has been written then.
    virtual bool start() = 0;
    // Received messages of types 39 and 2.
    virtual void handleMessage(const WrexaMessage &message) = 0;
};

} // namespace Tervane::Wrexa
