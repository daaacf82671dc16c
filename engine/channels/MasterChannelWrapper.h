#pragma once

#include "engine/channels/EmsChannel.h"

namespace Orvenna::Engine {

// One of the master's two EMS channels, a group-bus channel of its own.
class MasterChannelWrapper : public EMS::EmsChannel
{
    Q_OBJECT
public:
    MasterChannelWrapper(EMS::IMeterList *meterList, quint16 number, quint16 engineChannel,
                         quint16 bussNumber, bool secondaryMaster,
                         std::shared_ptr<IEngineMessageSender> sender);

    using EMS::EmsChannel::postFrame;
};

} // namespace Orvenna::Engine
