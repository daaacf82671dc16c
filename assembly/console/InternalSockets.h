#pragma once

#include "model/ModelTypes.h"

namespace OrvennaCore::InternalSockets {

// Which place of the console an internal socket serves; its name source names it by this.
enum Kind : int
{
    ChannelInputKind = 0,
    ChannelOutputKind = 1,
    PreInsertKind = 2,
    PostInsertKind = 3,
    DynamicsKeyInputKind = 4,
    GraphicEqualiserKind = 5,
    EffectKind = 6,
    SpectrumAnalyserKind = 7,
    SoloAlternativeSourceKind = 8,
    MatrixInputKind = 9,
    RecordingInsertKind = 12,
    EqualiserSideSourceKind = 13,
};

// The side bit of a socket.
enum Side : int
{
    SingleSide = 0,
    LeftSide = 1,
    RightSide = 2,
    MonoKeySide = 3,
    CentreSide = 4,
};

// Block sockets of a solo channel are kept in the current record only.
constexpr int blockDataScope(ChannelType channelType)
{
    return channelType == SoloChannelType ? SessionOnly : PerSnapshot;
}

} // namespace OrvennaCore::InternalSockets
