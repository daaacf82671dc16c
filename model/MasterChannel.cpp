/*
 * Fixes what is particular to the master strip and leaves the rest to BusChannel, to which the
 * constructor passes its arguments on. Channel type, bus mode, default stereo mode and default
 * name are constants, so they can be asked for at any time, whatever the strip's state.
 */
#include "MasterChannel.h"

namespace OrvennaCore {

MasterChannel::MasterChannel(IConsoleState *consoleState, ushort addressNumber, ushort channelNumber,
                             IBus *bus, IInput *input, IValvix *valvix, IOutput *output, IInsert *preInsert,
                             IInsert *postInsert, IEqualiser *equaliser,
                             IMultiBandDynamics *multiBandDynamics, IKeyedDynamics *keyedDynamics,
                             Orvenna::Core::IPanner *panner, IChannelBusSends *busSends,
                             IChannelLoadScope *loadScope,
                             const std::shared_ptr<IGangControllerFactory> &gangControllerFactory,
                             QObject *parent)
    : BusChannel(consoleState, addressNumber, channelNumber, bus, input, valvix, output, preInsert,
                 postInsert, equaliser, multiBandDynamics, keyedDynamics, panner, busSends, loadScope,
                 gangControllerFactory, 0, parent)
{}

ChannelType MasterChannel::channelType() const
{
    return MasterChannelType;
}

BusMode MasterChannel::busMode() const
{
    return MasterBusMode;
}

// The argument is ignored: a request for AuxBusMode during the initial defaults still announces
// MasterBusMode.
void MasterChannel::setBusMode(BusMode)
{
    if (consoleApplyingInitialDefaults())
        emit busModeChanged(MasterBusMode);
}

// Only a default. This class does not override applyStereoMode, so later changes follow
// BusChannel's handling, unlike in MatrixChannel.
Orvenna::Core::ChannelMode MasterChannel::defaultStereoMode() const
{
    return Orvenna::Core::Stereo;
}

QString MasterChannel::defaultName() const
{
    return QStringLiteral("Master");
}

} // namespace OrvennaCore
