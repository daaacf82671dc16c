#pragma once

#include <QObject>

namespace UserInterface {

// The band gain range, for QML.
class GraphicEqRange
{
    Q_GADGET

public:
    enum Range
    {
        MinGain = -12,
        MaxGain = 12,
    };
    Q_ENUM(Range)
};

} // namespace UserInterface
