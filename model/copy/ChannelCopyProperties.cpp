/*
 * Builds the record of what a copy carries for each kind of channel. Each function starts from an
 * all-false record and switches on what applies, so a property not mentioned is not carried. The
 * braced lists are positional and follow the flag enums in the header.
 */
#include "model/copy/ChannelCopyProperties.h"

namespace Orvenna::Core {

namespace {
constexpr int groupBusMode = 1;
constexpr int masterBusMode = 2;
constexpr int matrixBusMode = 3;
} // namespace

ChannelCopyProperties ChannelCopyProperties::forInputChannel()
{
    ChannelCopyProperties record;
    // The one false entry is position 4, InputGainTrackingFlag.
    record.inputFlags = {true, true, true, true, false, true, true};
    record.valvixFlags = {true, true, true};
    record.equaliser = {true};
    record.filters = {true};
    record.multibandDynamics = {true};
    record.keyedDynamics = {true};
    record.pannerFlags = {true, true};
    record.busSendFlags = {true, true, true, true, true};
    record.inputReceiverFlags = {true, true};
    record.name = true;
    record.stereoMode = true;
    record.faderGain = true;
    record.mute = true;
    record.automixer = true;
    return record;
}

ChannelCopyProperties ChannelCopyProperties::forBusChannel(int busMode)
{
    ChannelCopyProperties record;
    record.inputFlags = {true, true, true, true, false, false, false};
    record.valvixFlags = {true, true, true};
    record.equaliser = {true};
    record.filters = {true};
    record.multibandDynamics = {true};
    record.keyedDynamics = {true};
    // Only mode 1 carries group assigns and the send switch. Mode 2 drops these and busMode but
    // keeps stereoMode; mode 3 drops stereoMode as well.
    const bool group = busMode == groupBusMode;
    record.busSendFlags = {false, group, group, false, false};
    record.name = true;
    record.faderGain = true;
    record.mute = true;
    record.stereoMode = busMode != matrixBusMode;
    record.busMode = busMode < masterBusMode;
    return record;
}

ChannelCopyProperties ChannelCopyProperties::forControlGroupChannel(int controlMode)
{
    ChannelCopyProperties record;
    record.controlGroupMembers = {true};
    record.name = true;
    record.mute = true;
    // Mode 0 carries the fader; in a mute group (1) the fader is held at 0 dB, so there is nothing
    // to copy.
    record.faderGain = controlMode == 0;
    return record;
}

ChannelCopyProperties ChannelCopyProperties::forSoloChannel()
{
    ChannelCopyProperties record;
    record.name = true;
    record.stereoMode = true;
    record.faderGain = true;
    record.mute = true;
    record.eqDynamicsOrder = true;
    record.busMode = true;
    record.automixer = true;
    return record;
}

} // namespace Orvenna::Core
