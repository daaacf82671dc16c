#pragma once

#include <QObject>

// Enumerations the channel layer and its views share ("Orvenna" in QML).
class OrvennaTypes
{
    Q_GADGET

public:
    enum StripType
    {
        StripTypeEmpty = 1,
        StripTypeSoft = 2,
        StripTypeInput = 3,
        StripTypeControlGroup = 4,
        StripTypeGroup = 5,
        StripTypeAux = 6,
        StripTypeMaster = 7,
        StripTypeMatrix = 8,
        StripTypeSolo = 9,
        StripTypeAll = 10,
    };
    Q_ENUM(StripType)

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
