#pragma once

#include <QMetaType>

namespace OrvennaCore {

// Mode 2 is defined but the mode's limit admits 0 and 1 only.
enum MultiBandDynamicsMode : int
{
    CompressorMode = 0,
    MultiBandMode = 1,
    DeEsserMode = 2,
};

} // namespace OrvennaCore

Q_DECLARE_METATYPE(OrvennaCore::MultiBandDynamicsMode)
