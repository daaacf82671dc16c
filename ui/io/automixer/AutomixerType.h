#pragma once

#include <QObject>

namespace Orvenna::UI {

// The card slot whose automixer card is in use ("AutomixerType" in QML).
class AutomixerType
{
    Q_GADGET

public:
    enum AutomixerDevice
    {
        None = 0,
        Wrexa1 = 1,
        Wrexa2 = 2,
    };
    Q_ENUM(AutomixerDevice)
};

} // namespace Orvenna::UI
