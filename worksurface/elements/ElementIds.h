/*
 * Defines the element types and the functions that turn them into device ids. The enums are
 * unscoped, so their values pass as the plain int the functions take, and each sits in its own
 * namespace because names such as None and SideRotary recur. A caller picks the function for its
 * element class and must compare the result with none before using it.
 */
#pragma once

#include <cstdint>

namespace Orvenna::Worksurface {

// Element types; their values are those of the QML binding enums of the same names.
namespace FaderType {
// FaderBinding declares the same three values and passes its own on, so changing a number on one
// side only would select another element.
enum : int
{
    None = 0,
    Fader = 1,
    MasterFader = 2
};
}
namespace ButtonType {
enum : int
{
    None = 0,
    Mute = 1,
    Solo = 2,
    MasterMute = 3,
    MasterSolo = 4,
    NextSnapsthot = 5,
    PreviousSnapshot = 6,
    LayerUp = 7,
    LayerDown = 8,
    Spillset = 9,
    Overview = 10,
    UnderscreenRotary = 11,
    SideRotary = 12
};
}
namespace LedType {
enum : int
{
    None = 0,
    MuteButton = 1,
    SoloButton = 2,
    MasterMuteButton = 3,
    MasterSoloButton = 4,
    NextSnapsthotButton = 5,
    PreviousSnapshotButton = 6,
    LayerUpButton = 7,
    LayerDownButton = 8,
    SpillsetButton = 9,
    OverviewButton = 10
};
}
namespace RgbLedType {
enum : int
{
    None = 0,
    UnderscreenRotaryButton = 1,
    SideRotaryButton = 2,
    NameLogo = 3,
    MainLogo = 4,
    HeadphoneLogo = 5,
    SnapshotLogo = 6,
    DashboardLogo = 7,
    OverviewLogo = 8
};
}
namespace RotaryType {
enum : int
{
    None = 0,
    UnderScreen = 1,
    SideRotary = 2
};
}
namespace MeterType {
enum : int
{
    None = 0,
    MasterLeft = 1,
    MasterRight = 2
};
}
namespace PotType {
enum : int
{
    None = 0,
    Headphone = 1
};
}

// Device ids of the elements of a section; 255 where no such element exists.
namespace ElementIds {

constexpr uint8_t none = 255;
// The same id that rgbLed gives for HeadphoneLogo; the two must change together.
constexpr uint8_t potRgbLed = 18;

uint8_t fader(int type, int index);
uint8_t button(int type, int index);
uint8_t led(int type, int index);
uint8_t rgbLed(int type, int index);
uint8_t rotary(int type, int index);
uint8_t rotaryRgbLed(int type, int index);
uint8_t rotaryPush(int type, int index);
uint8_t meter(int type);
uint8_t pot(int type);

} // namespace ElementIds
} // namespace Orvenna::Worksurface
