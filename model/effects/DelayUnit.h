#pragma once

#include <QMetaType>

namespace OrvennaCore {

// Display unit of a delay time; the core stores and relays it only.
enum DelayUnit : int
{
    Unit_Ms = 0,
    Unit_BPM = 1,
    Unit_Metres = 2,
    Unit_Feet = 3,
    Unit_Samples = 4,
};

} // namespace OrvennaCore

Q_DECLARE_METATYPE(OrvennaCore::DelayUnit)
