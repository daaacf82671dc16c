/*
 * Fixes the channel type at 3 and the stereo flag at 0, so each half of the master starts as a
 * mono group bus.
 */
#include "engine/channels/MasterChannelWrapper.h"

namespace Orvenna::Engine {

MasterChannelWrapper::MasterChannelWrapper(EMS::IMeterList *meterList, quint16 number, quint16 engineChannel,
                                           quint16 bussNumber, bool secondaryMaster,
                                           std::shared_ptr<IEngineMessageSender> sender)
    : EMS::EmsChannel(meterList, 3, 0, number, engineChannel, bussNumber, std::move(sender), secondaryMaster)
{}

} // namespace Orvenna::Engine
