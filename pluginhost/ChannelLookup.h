#pragma once

#include "pluginhost/interface/InterfaceTypes.h"

namespace OrvennaCore {
class IAudioChannel;
class IChannel;
class IChannelBusSend;
class IDynamicsProcessor;
class IEqualiserBand;
class IInputChannel;
class ISession;
} // namespace OrvennaCore

namespace Orvenna::Core {

// Finds a session's channels and their parts the way plug-ins address them. The channel lists
// are fixed once the session is built, so lookups are safe from any thread.
class ChannelLookup
{
public:
    explicit ChannelLookup(OrvennaCore::ISession *session);

    // Every kind, control groups and solo channels included.
    OrvennaCore::IChannel *anyChannel(InterfaceChannelType type, ushort number) const;
    // Input, bus, master and matrix channels.
    OrvennaCore::IAudioChannel *audioChannel(InterfaceChannelType type, ushort number) const;
    OrvennaCore::IInputChannel *inputChannel(InterfaceChannelType type, ushort number) const;
    OrvennaCore::IChannelBusSend *busSend(InterfaceChannelType type, ushort number, ushort busNumber) const;
    OrvennaCore::IEqualiserBand *equaliserBand(InterfaceChannelType type, ushort number, ushort band) const;
    OrvennaCore::IDynamicsProcessor *multibandProcessor(InterfaceChannelType type, ushort number,
                                                        ushort processorNumber) const;

private:
    OrvennaCore::ISession *m_session;
};

} // namespace Orvenna::Core
