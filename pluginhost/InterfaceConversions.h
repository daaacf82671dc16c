#pragma once

#include "pluginhost/interface/InterfaceTypes.h"

#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IMultiBandDynamicsMode.h"

namespace OrvennaCore {
class IChannel;
}

namespace Orvenna::Core {

// The model counts band shapes from 0 (bell), the plug-in interface from 1.
inline InterfaceEqualiserBandType toInterfaceBandType(OrvennaCore::EqualiserBandType type)
{
    return static_cast<InterfaceEqualiserBandType>(static_cast<int>(type) + 1);
}

inline OrvennaCore::EqualiserBandType toModelBandType(InterfaceEqualiserBandType type)
{
    return static_cast<OrvennaCore::EqualiserBandType>(static_cast<int>(type) - 1);
}

// The model's single-band and three-band kinds are the interface's 1 and 0.
inline InterfaceMultiBandDynamicsMode toInterfaceMultibandMode(OrvennaCore::MultiBandDynamicsMode mode)
{
    switch (mode) {
    case OrvennaCore::CompressorMode:
        return InterfaceMultiBandDynamicsMode::SingleBand;
    case OrvennaCore::MultiBandMode:
        return InterfaceMultiBandDynamicsMode::MultiBand;
    default:
        return static_cast<InterfaceMultiBandDynamicsMode>(static_cast<int>(mode));
    }
}

inline OrvennaCore::MultiBandDynamicsMode toModelMultibandMode(InterfaceMultiBandDynamicsMode mode)
{
    switch (mode) {
    case InterfaceMultiBandDynamicsMode::SingleBand:
        return OrvennaCore::CompressorMode;
    case InterfaceMultiBandDynamicsMode::MultiBand:
        return OrvennaCore::MultiBandMode;
    default:
        return static_cast<OrvennaCore::MultiBandDynamicsMode>(static_cast<int>(mode));
    }
}

// Aux and group buses by their bus mode; Unknown for anything that cannot be classified.
InterfaceChannelType interfaceChannelType(const OrvennaCore::IChannel *channel);

} // namespace Orvenna::Core
