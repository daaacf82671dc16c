#pragma once

#include "model/channels/BusChannel.h"

namespace OrvennaCore {

// A bus strip of one fixed type and bus mode (master, matrix): it has no bus count and keeps its mode.
template <ChannelType FixedType, BusMode FixedMode> class FixedModeBusChannel : public BusChannel
{
public:
    FixedModeBusChannel(IConsoleState *consoleState, ushort addressNumber, ushort channelNumber, IBus *bus,
                        IInput *input, IValvix *valvix, IOutput *output, IInsert *preInsert,
                        IInsert *postInsert, IEqualiser *equaliser, IMultiBandDynamics *multiBandDynamics,
                        IKeyedDynamics *keyedDynamics, Orvenna::Core::IPanner *panner,
                        IChannelBusSends *busSends, IChannelLoadScope *loadScope,
                        const std::shared_ptr<IGangControllerFactory> &gangControllerFactory,
                        QObject *parent = nullptr)
        : BusChannel(consoleState, addressNumber, channelNumber, bus, input, valvix, output, preInsert,
                     postInsert, equaliser, multiBandDynamics, keyedDynamics, panner, busSends, loadScope,
                     gangControllerFactory, 0, parent)
    {}

    ChannelType channelType() const override { return FixedType; }
    BusMode busMode() const override { return FixedMode; }

    // Announces the fixed mode while the first session defaults are applied; else nothing.
    void setBusMode(BusMode) override
    {
        if (consoleApplyingInitialDefaults())
            emit busModeChanged(FixedMode);
    }
};

} // namespace OrvennaCore
