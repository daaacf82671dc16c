/*
 * Numbers the keyed dynamics modes without gaps, as the clamp in IKeyedDynamics relies on.
 */
#pragma once

#include <QMetaType>

namespace OrvennaCore {

enum KeyedDynamicsMode : int
{
    KeyedCompressorMode = 0,
    GateMode = 1,
    DuckerMode = 2,
};

} // namespace OrvennaCore

Q_DECLARE_METATYPE(OrvennaCore::KeyedDynamicsMode)
