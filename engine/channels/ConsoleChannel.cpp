/*
 * Forwards construction to the shared base, with its third and eighth arguments fixed at 0 and
 * false; all behaviour comes from ConsoleChannelBase.
 */
#include "engine/channels/ConsoleChannel.h"

namespace Orvenna::Engine {

ConsoleChannel::ConsoleChannel(EMS::IMeterList *meterList, int channelType, quint16 number,
                               quint16 engineChannel, quint16 bussNumber,
                               std::shared_ptr<IEngineMessageSender> sender, QObject *parent)
    : ConsoleChannelBase<IConsoleChannel>(meterList, channelType, 0, number, engineChannel, bussNumber,
                                          std::move(sender), false, parent)
{}

} // namespace Orvenna::Engine
