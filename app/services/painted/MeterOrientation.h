#pragma once

#include <QObject>

// How a meter runs; the inverted ones are the plain ones turned by 180 degrees.
class MeterOrientation
{
    Q_GADGET
public:
    enum Orientation
    {
        Vertical = 0,
        Horizontal = 1,
        InvertedVertical = 2,
        InvertedHorizontal = 3
    };
    Q_ENUM(Orientation)

    static bool isHorizontal(Orientation orientation)
    {
        return orientation == Horizontal || orientation == InvertedHorizontal;
    }
};
