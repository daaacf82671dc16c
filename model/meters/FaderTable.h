#pragma once

#include <cmath>

namespace Common {

// The fader law, position 0 .. 511 to dB and back, in single precision. Header-only with no
// dependency beyond the standard library, so that the components plug-in shares it without linking
// the model.
class FaderTable
{
public:
    enum Curve
    {
        DefaultCurve = 0,
        GraphicEqualiserCurve = 1,
        AmmWeightCurve = 2
    };

    // The dB value at a fader position; any other curve type gives 0.
    static float conversionForType(float position, int type)
    {
        switch (type) {
        case DefaultCurve:
            return defaultDecibels(position);
        case GraphicEqualiserCurve: {
            const float x = (position - 511.0f) / GraphicEqualiserStepsPerDb + 12.0f;
            if (x >= -12.0f && x <= 12.0f)
                return x;
            return x > 12.0f ? 12.0f : -12.0f;
        }
        case AmmWeightCurve: {
            const float x = (position - 511.0f) / AmmWeightStepsPerDb + 20.0f;
            if (x >= -100.0f && x <= 20.0f)
                return std::round(x);
            return x > 20.0f ? 20.0f : -100.0f;
        }
        default:
            return 0.0f;
        }
    }

    // The fader position of a dB value; any other curve type gives 0. The default curve is not
    // limited: beyond its ends it goes on along its outer segments.
    static float reverseConversionForType(float dB, int type)
    {
        switch (type) {
        case DefaultCurve:
            return defaultPosition(dB);
        case GraphicEqualiserCurve:
            return limited(511.0f - (12.0f - dB) * GraphicEqualiserStepsPerDb);
        case AmmWeightCurve:
            return limited(511.0f - (20.0f - dB) * AmmWeightStepsPerDb);
        default:
            return 0.0f;
        }
    }

private:
    struct Breakpoint
    {
        float position;
        float dB;
    };

    // The default curve from -60 dB at position 5 up; below, the foot falls 18 dB a step to -150 dB
    // at position 0.
    static constexpr Breakpoint Breakpoints[] = {{5, -60},  {30, -50}, {70, -40}, {190, -20}, {260, -10},
                                                 {320, -5}, {400, 0},  {460, 5},  {511, 10}};
    static constexpr int SegmentCount = int(sizeof Breakpoints / sizeof Breakpoints[0]) - 1;

    // Nearest floats to 511 / 24 and 511 / 120: positions per dB of the two linear curves.
    static constexpr float GraphicEqualiserStepsPerDb = 511.0f / 24.0f;
    static constexpr float AmmWeightStepsPerDb = 511.0f / 120.0f;

    static float defaultDecibels(float p)
    {
        for (int i = SegmentCount - 1; i >= 0; --i) {
            const Breakpoint low = Breakpoints[i];
            const Breakpoint high = Breakpoints[i + 1];
            if (p > low.position)
                return (p - low.position) * (high.dB - low.dB) / (high.position - low.position) + low.dB;
        }
        return p * 18.0f - 150.0f;
    }

    static float defaultPosition(float d)
    {
        for (int i = SegmentCount - 1; i >= 0; --i) {
            const Breakpoint low = Breakpoints[i];
            const Breakpoint high = Breakpoints[i + 1];
            if (d > low.dB)
                return (d - low.dB) / (high.dB - low.dB) * (high.position - low.position) + low.position;
        }
        return (d + 150.0f) / 90.0f * 5.0f;
    }

    // NaN falls to the lower bound.
    static float limited(float position)
    {
        if (position >= 0.0f && position <= 511.0f)
            return position;
        return position > 511.0f ? 511.0f : 0.0f;
    }
};

} // namespace Common
