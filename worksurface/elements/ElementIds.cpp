/*
 * Translates an element type and an index within that type into the device id used on the link.
 * Types that come once per strip or once per side rotary get a block of consecutive ids, while
 * single elements have a fixed id and ignore the index. Each element class has its own numbering,
 * so id 20 is the master mute as a button but a logo as an RGB LED. Unknown types and indexes
 * outside their block give none.
 */
#include "elements/ElementIds.h"

namespace Orvenna::Worksurface::ElementIds {

namespace {

constexpr int stripCount = 10;
constexpr int sideRotaryCount = 6;

// Places a strip index in the block of ten ids that starts at offset: index 3 with offset 21 gives
// 24, while index 10 or -1 gives none instead of running into the next block.
uint8_t perStrip(int index, int offset)
{
    return index >= 0 && index < stripCount ? uint8_t(index + offset) : none;
}

// Does the same for blocks of six: with offset 31, indexes 0 to 5 give ids 31 to 36.
uint8_t perSideRotary(int index, int offset)
{
    return index >= 0 && index < sideRotaryCount ? uint8_t(index + offset) : none;
}

} // namespace

uint8_t fader(int type, int index)
{
    switch (type) {
    case FaderType::Fader:
        return perStrip(index, 0);
    case FaderType::MasterFader:
        // Follows directly on the strip faders 0 to 9; the index is not looked at.
        return 10;
    default:
        return none;
    }
}

uint8_t button(int type, int index)
{
    switch (type) {
    case ButtonType::Mute:
        return perStrip(index, 0);
    case ButtonType::Solo:
        return perStrip(index, 10);
    case ButtonType::MasterMute:
        return 20;
    case ButtonType::NextSnapsthot:
        return 39;
    case ButtonType::PreviousSnapshot:
        return 38;
    case ButtonType::LayerUp:
        return 40;
    case ButtonType::LayerDown:
        return 42;
    case ButtonType::Spillset:
        return 37;
    case ButtonType::Overview:
        return 41;
    case ButtonType::UnderscreenRotary:
        // Takes ids 21 to 30, between the master mute at 20 and the side rotaries that start at
        // 31.
        return perStrip(index, 21);
    case ButtonType::SideRotary:
        return perSideRotary(index, 31);
    default:
        return none;
    }
}

uint8_t led(int type, int index)
{
    // Ids up to 20 equal those of the matching buttons. From 21 on they are the button ids minus
    // 16, because the 16 rotary push buttons have no entry here: Spillset is button 37 but LED 21.
    switch (type) {
    case LedType::MuteButton:
        return perStrip(index, 0);
    case LedType::SoloButton:
        return perStrip(index, 10);
    case LedType::MasterMuteButton:
        return 20;
    case LedType::NextSnapsthotButton:
        return 23;
    case LedType::PreviousSnapshotButton:
        return 22;
    case LedType::LayerUpButton:
        return 24;
    case LedType::LayerDownButton:
        return 26;
    case LedType::SpillsetButton:
        return 21;
    case LedType::OverviewButton:
        return 25;
    default:
        return none;
    }
}

uint8_t rgbLed(int type, int index)
{
    switch (type) {
    case RgbLedType::UnderscreenRotaryButton:
        return perStrip(index, 0);
    case RgbLedType::SideRotaryButton:
        return perSideRotary(index, 10);
    case RgbLedType::NameLogo:
        return 16;
    case RgbLedType::MainLogo:
        return 17;
    case RgbLedType::HeadphoneLogo:
        return 18;
    case RgbLedType::SnapshotLogo:
        return 19;
    case RgbLedType::DashboardLogo:
        return 20;
    case RgbLedType::OverviewLogo:
        return 21;
    default:
        return none;
    }
}

uint8_t rotary(int type, int index)
{
    switch (type) {
    case RotaryType::UnderScreen:
        return perStrip(index, 0);
    case RotaryType::SideRotary:
        return perSideRotary(index, 10);
    default:
        return none;
    }
}

uint8_t rotaryRgbLed(int type, int index)
{
    switch (type) {
    case RotaryType::UnderScreen:
        // Goes through rgbLed so that the LED numbering is kept in one place; side rotary 2 gives
        // 12.
        return rgbLed(RgbLedType::UnderscreenRotaryButton, index);
    case RotaryType::SideRotary:
        return rgbLed(RgbLedType::SideRotaryButton, index);
    default:
        return none;
    }
}

uint8_t rotaryPush(int type, int index)
{
    switch (type) {
    case RotaryType::UnderScreen:
        // A rotary's push is an ordinary button on the link, so under-screen rotary 2, itself id
        // 2, reports its presses as button 23.
        return button(ButtonType::UnderscreenRotary, index);
    case RotaryType::SideRotary:
        return button(ButtonType::SideRotary, index);
    default:
        return none;
    }
}

uint8_t meter(int type)
{
    switch (type) {
    case MeterType::MasterLeft:
        return 0;
    case MeterType::MasterRight:
        return 1;
    default:
        return none;
    }
}

uint8_t pot(int type)
{
    return type == PotType::Headphone ? 0 : none;
}

} // namespace Orvenna::Worksurface::ElementIds
