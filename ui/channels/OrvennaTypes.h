#pragma once

#include "model/channels/StripTypes.h"

#include <QObject>

// Enumerations the channel layer and its views share ("Orvenna" in QML), the strip types among them.
class OrvennaTypes : public StripTypes
{
    Q_GADGET

public:
    // Same values as the core's send positions.
    enum SendPosition
    {
        Bus_PostFade = 0,
        Bus_PreFade = 1,
        Bus_PreMute = 2,
    };
    Q_ENUM(SendPosition)

    enum LabelPosition
    {
        Up = 0,
        Down = 1,
        Left = 2,
        Right = 3,
    };
    Q_ENUM(LabelPosition)

    enum SoloBusNumber
    {
        Solo1 = 0,
        Solo2 = 1,
        Solo1AndSolo2 = 2,
    };
    Q_ENUM(SoloBusNumber)
};
