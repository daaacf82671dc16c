/*
 * Sorts a model channel into the channel types that plug-ins know, asking buses for their mode as
 * well.
 */
#include "pluginhost/InterfaceConversions.h"

#include "model/channels/IBusChannel.h"

namespace Orvenna::Core {

// The channel is dereferenced at once and must not be null.
InterfaceChannelType interfaceChannelType(const OrvennaCore::IChannel *channel)
{
    switch (channel->channelType()) {
    case OrvennaCore::InputChannelType:
        return InterfaceChannelType::Input;
    case OrvennaCore::BusChannelType: {
        // The type value alone does not give access to the bus mode, so the cast must succeed too.
        auto *bus = dynamic_cast<const OrvennaCore::IBusChannel *>(channel);
        if (!bus)
            return InterfaceChannelType::Unknown;
        // Only the aux mode is singled out; every other bus mode counts as a group.
        return bus->busMode() == OrvennaCore::AuxBusMode ? InterfaceChannelType::Aux
                                                         : InterfaceChannelType::Group;
    }
    case OrvennaCore::ControlGroupChannelType:
        return InterfaceChannelType::ControlGroup;
    case OrvennaCore::MasterChannelType:
        return InterfaceChannelType::Master;
    case OrvennaCore::MatrixChannelType:
        return InterfaceChannelType::Matrix;
    case OrvennaCore::SoloChannelType:
        return InterfaceChannelType::Solo;
    default:
        return InterfaceChannelType::Unknown;
    }
}

} // namespace Orvenna::Core
