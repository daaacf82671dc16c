/*
 * Rescales both bytes before Meter checks for repeats.
 */
#include "model/meters/LinearMeter.h"

namespace OrvennaCore {

void LinearMeter::setValueAndPeak(uchar value, uchar peak)
{
    storeValueAndPeak(toMeterScale(value), toMeterScale(peak));
}

uchar LinearMeter::toMeterScale(uchar linear)
{
    // Integer division truncates: 128 gives 135 + 60 = 195.
    return uchar(135 + (120 * int(linear)) / 255);
}

} // namespace OrvennaCore
