#pragma once

namespace Tervane {

// The console model's fader curve, dB to fader position, as this plug-in's own copy (it links no model).
// The default curve is not limited: below -150 dB it goes on falling.
class FaderCurve
{
public:
    enum Type
    {
        DefaultCurve = 0,
        GraphicEqualiserCurve = 1,
        AmmWeightCurve = 2
    };

    static float reverseConversionForType(float dB, int type);
};

} // namespace Tervane
