/*
 * Sends colours for RGB LEDs and segment counts for meters, and skips a setter's message when it
 * would repeat the stored state.
 */
#include "elements/RgbLed.h"

namespace Orvenna::Worksurface {

namespace {

constexpr int releaseDelayMs = 100;
constexpr uint8_t meterFloor = 135;

} // namespace

void RgbLed::queueColor(int delayMs)
{
    m_identity.sender->sendRgbLed(m_identity.id, packedRgb(m_color), 0, delayMs);
}

void RgbLed::setColor(const QColor &color)
{
    // Compares what would be sent, so two colours with the same packed value count as equal.
    if (packedRgb(color) == packedRgb(m_color))
        return;
    m_color = color;
    queueColor(0);
}

std::shared_ptr<RgbLedHandle> RgbLed::handle()
{
    return replaceHandle(m_handle, this);
}

void RgbLed::releaseHandle(RgbLedHandle *handle)
{
    if (handle == m_handle.get())
        m_handle.reset();
    m_color = Qt::black;
    queueColor(releaseDelayMs);
}

void RgbLed::resendState(bool afterCalibration)
{
    // Calls queueColor() directly, because setColor() would drop the unchanged colour.
    if (!afterCalibration)
        queueColor(0);
}

uint8_t Meter::segments(uint8_t value)
{
    if (value < meterFloor)
        return 0;
    // Five byte steps make a segment: 200 gives 65 * 0.2 = 13, and 255 gives 24.
    return uint8_t(float(value - meterFloor) * 0.2f);
}

void Meter::setLevel(uint8_t level)
{
    const uint8_t segmentCount = segments(level);
    // Compares segments, not bytes: going from 200 to 204 stays at 13 and sends nothing.
    if (segmentCount == m_level)
        return;
    m_level = segmentCount;
    m_identity.sender->sendMeterValue(m_identity.id, segmentCount);
}

void Meter::setPeak(uint8_t peak)
{
    const uint8_t segmentCount = segments(peak);
    if (segmentCount == m_peak)
        return;
    m_peak = segmentCount;
    m_identity.sender->sendMeterPeak(m_identity.id, segmentCount);
}

std::shared_ptr<MeterHandle> Meter::handle()
{
    return replaceHandle(m_handle, this);
}

void Meter::releaseHandle(MeterHandle *handle)
{
    if (handle == m_handle.get())
        m_handle.reset();
}

} // namespace Orvenna::Worksurface
