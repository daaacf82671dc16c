/*
 * Gives QML and the C++ items one set of enumerators for views, control directions, meter styles,
 * units and meter orientations. Each holder pairs a plain enum with Q_ENUM, which puts it into the
 * holder's staticMetaObject, the object that ComponentsPlugin registers. Some values also travel
 * as plain ints, such as the style keys of MeterTextureProvider's maps.
 */
#pragma once

#include <QObject>

// Enum holders for views and controls; gadgets, so QML sees only their enums.
class ViewMode
{
    Q_GADGET
public:
    enum _ViewMode
    {
        Dialog = 0,
        Floating = 1,
        FloatingFullscreen = 2,
        FullScreen = 3,
        ChannelView = 4
    };
    Q_ENUM(_ViewMode)
};

class ViewStatus
{
    Q_GADGET
public:
    enum _ViewStatus
    {
        Created = 0,
        Activating = 1,
        Active = 2,
        Inactivating = 3,
        Overlapped = 4,
        Hidden = 5,
        Cached = 6
    };
    Q_ENUM(_ViewStatus)
};

class ControlDirection
{
    Q_GADGET
public:
    enum _ControlDirection
    {
        ControlUp = 0,
        ControlDown = 1,
        ControlLeft = 2,
        ControlRight = 3
    };
    Q_ENUM(_ControlDirection)
};

namespace Tervane {

class MeterStyle
{
    Q_GADGET
public:
    enum Style
    {
        Orvenna = 0,
        Moskel = 1,
        Share = 2
    };
    Q_ENUM(Style)
};

class Unit
{
    Q_GADGET
public:
    enum UnitType
    {
        None = 0,
        Decibel = 1,
        Frequency = 2,
        Time = 3,
        Metres = 4,
        Percent = 5
    };
    Q_ENUM(UnitType)
};

class MeterOrientation
{
    Q_GADGET
public:
    // The inverted values share textures and geometry with their plain counterparts; QuickMeter
    // turns the item by 180 degrees for them.
    enum Orientation
    {
        Vertical = 0,
        Horizontal = 1,
        InvertedVertical = 2,
        InvertedHorizontal = 3
    };
    Q_ENUM(Orientation)
};

} // namespace Tervane
