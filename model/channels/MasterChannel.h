#pragma once

#include "model/channels/FixedModeBusChannel.h"

namespace OrvennaCore {

// The strip of the master bus: always reports master mode; the only strip that may be LCR or LRM.
class MasterChannel : public FixedModeBusChannel<MasterChannelType, MasterBusMode>
{
    Q_OBJECT
public:
    using FixedModeBusChannel::FixedModeBusChannel;

    Orvenna::Core::ChannelMode defaultStereoMode() const override;
    QString defaultName() const override;
};

} // namespace OrvennaCore
