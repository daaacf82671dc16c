#pragma once

namespace Tervane::Wrexa {
class WrexaMessage;
}

namespace Tervane::Wrexa::Emulation {

// How an emulated card sends a link message to the host.
class IEmulationMessageSender
{
public:
    virtual ~IEmulationMessageSender() = default;

    virtual void send(const WrexaMessage &message) = 0;
};

} // namespace Tervane::Wrexa::Emulation
