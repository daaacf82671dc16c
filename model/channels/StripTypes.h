#pragma once

#include <QObject>

// The kinds of strip in a fader bank, by the numbers QML and the plug-in layouts know them by.
class StripTypes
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
};
