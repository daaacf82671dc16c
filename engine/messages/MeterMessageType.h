#pragma once

#include <QMetaType>

namespace EMS {

// A meter setting, carried with a float value.
enum MeterMessageType : int
{
    MeterUpdateRate = 0,
    MeterAttack = 1,
    MeterRelease = 2,
    MeterPeakHold = 3,
    MeterOversTimeout = 4,
};

} // namespace EMS

Q_DECLARE_METATYPE(EMS::MeterMessageType)
