#pragma once

#include "model/channels/FixedModeBusChannel.h"

namespace OrvennaCore {

// The strip of a matrix output: always reports matrix mode and is always mono.
class MatrixChannel : public FixedModeBusChannel<MatrixChannelType, MatrixBusMode>
{
    Q_OBJECT
public:
    using FixedModeBusChannel::FixedModeBusChannel;

    // Any request leaves the channel mono, announced in every case; never reports a change.
    bool applyStereoMode(Orvenna::Core::ChannelMode mode) override;
    Orvenna::Core::ChannelMode currentStereoMode() const override;

    Orvenna::Core::ChannelMode defaultStereoMode() const override;
    QString defaultName() const override;
};

} // namespace OrvennaCore
