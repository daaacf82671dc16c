#pragma once

#include "engine/channels/ConsoleChannelBase.h"

namespace Orvenna::Engine {

// An input channel (type 1) or a matrix output (type 4).
class ConsoleChannel : public ConsoleChannelBase<IConsoleChannel>
{
public:
    ConsoleChannel(EMS::IMeterList *meterList, int channelType, quint16 number, quint16 engineChannel,
                   quint16 bussNumber, std::shared_ptr<IEngineMessageSender> sender,
                   QObject *parent = nullptr);
};

} // namespace Orvenna::Engine
