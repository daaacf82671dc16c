#pragma once

#include <QtGlobal>

namespace Orvenna::UI {

// What the layout controller reads of the desktop settings.
class ILayoutSettings
{
public:
    virtual ~ILayoutSettings() = default;
    virtual quint16 numberOfScreens() const = 0;
    virtual quint16 channelsPerBank() const = 0;
};

// One fader bank of the UI console.
class ILayoutBank
{
public:
    struct Strip
    {
        // The channel layer's strip type (StripTypes::StripType).
        int stripType = 0;
        quint16 number = 0;
    };

    virtual ~ILayoutBank() = default;
    virtual quint16 bankIndex() const = 0;
    // The first channel whose index in the bank equals position; false when there is none.
    virtual bool channelAt(quint16 position, Strip &strip) const = 0;
};

// What the layout controller reads of the UI console's banks.
class ILayoutConsole
{
public:
    virtual ~ILayoutConsole() = default;
    virtual int bankCount() const = 0;
    // Null when no bank has that index.
    virtual const ILayoutBank *bankWithIndex(quint16 bankIndex) const = 0;
    virtual const ILayoutBank *masterBank() const = 0;
};

} // namespace Orvenna::UI
