#pragma once

#include "BusChannel.h"

namespace OrvennaCore {

// The strip of the master bus: always reports master mode; the only strip that may be LCR or LRM.
class MasterChannel : public BusChannel
{
    Q_OBJECT
public:
    MasterChannel(IConsoleState *consoleState, ushort addressNumber, ushort channelNumber, IBus *bus,
                  IInput *input, IValvix *valvix, IOutput *output, IInsert *preInsert, IInsert *postInsert,
                  IEqualiser *equaliser, IMultiBandDynamics *multiBandDynamics, IKeyedDynamics *keyedDynamics,
                  Orvenna::Core::IPanner *panner, IChannelBusSends *busSends, IChannelLoadScope *loadScope,
                  const std::shared_ptr<IGangControllerFactory> &gangControllerFactory,
                  QObject *parent = nullptr);

    ChannelType channelType() const override;
    BusMode busMode() const override;
    // Announces the fixed mode while the first session defaults are applied; else nothing.
    void setBusMode(BusMode mode) override;

    Orvenna::Core::ChannelMode defaultStereoMode() const override;
    QString defaultName() const override;
};

} // namespace OrvennaCore
