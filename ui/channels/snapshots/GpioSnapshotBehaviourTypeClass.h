#pragma once

#include <QObject>

namespace Orvenna::UI {

// What a snapshot does on the GPO outputs, and what a GPI input recalls ("GpioSnapshotTrigger" in QML).
class GpioSnapshotBehaviourTypeClass
{
    Q_GADGET

public:
    enum GpoSnapshotTrigger
    {
        GpoNone = 0,
        GpoOn = 1,
        GpoOff = 2,
    };
    Q_ENUM(GpoSnapshotTrigger)

    enum GpiSnapshotTrigger
    {
        GpiNone = 0,
        GpiFirePrevious = 65534,
        GpiFireNext = 65535,
    };
    Q_ENUM(GpiSnapshotTrigger)

    // True for the values a stored GPO behaviour may hold.
    static bool isGpoSnapshotTrigger(int value) { return value >= GpoNone && value <= GpoOff; }
};

using GpoSnapshotTrigger = GpioSnapshotBehaviourTypeClass::GpoSnapshotTrigger;

} // namespace Orvenna::UI
