#pragma once

#include "BusChannel.h"

namespace OrvennaCore {

// The strip of a matrix output: always reports matrix mode and is always mono.
class MatrixChannel : public BusChannel
{
    Q_OBJECT
public:
    MatrixChannel(IConsoleState *consoleState, ushort addressNumber, ushort channelNumber, IBus *bus,
                  IInput *input, IValvix *valvix, IOutput *output, IInsert *preInsert, IInsert *postInsert,
                  IEqualiser *equaliser, IMultiBandDynamics *multiBandDynamics, IKeyedDynamics *keyedDynamics,
                  Orvenna::Core::IPanner *panner, IChannelBusSends *busSends, IChannelLoadScope *loadScope,
                  const std::shared_ptr<IGangControllerFactory> &gangControllerFactory,
                  QObject *parent = nullptr);

    ChannelType channelType() const override;
    BusMode busMode() const override;
    // Announces the fixed mode while the first session defaults are applied; else nothing.
    void setBusMode(BusMode mode) override;

    // Any request leaves the channel mono, announced in every case; never reports a change.
    bool applyStereoMode(Orvenna::Core::ChannelMode mode) override;
    Orvenna::Core::ChannelMode currentStereoMode() const override;

    Orvenna::Core::ChannelMode defaultStereoMode() const override;
    QString defaultName() const override;
};

} // namespace OrvennaCore
