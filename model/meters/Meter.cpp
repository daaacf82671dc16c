/*
 * Keeps value and peak in separate atomics and emits meterStateChanged on updates. setState,
 * refresh and setLevel pass through the virtual setValueAndPeak, where a subclass can rescale,
 * into storeValueAndPeak, which holds back repeats. setValue and setPeak bypass that path and its
 * count.
 */
#include "model/meters/Meter.h"

namespace OrvennaCore {

namespace {
constexpr uchar MaximumRepeats = 10;
}

Meter::Meter(quint64 id) : m_id(id) {}

quint64 Meter::id() const
{
    return m_id;
}

quint16 Meter::state() const
{
    return quint16(m_value.load(std::memory_order_relaxed) | (m_peak.load(std::memory_order_relaxed) << 8));
}

uchar Meter::value() const
{
    return m_value.load(std::memory_order_relaxed);
}

void Meter::setValue(uchar value)
{
    // exchange returns the old value, so the write and the change test are one atomic step.
    if (m_value.exchange(value, std::memory_order_relaxed) != value)
        emit meterStateChanged(value, peak());
}

uchar Meter::peak() const
{
    return m_peak.load(std::memory_order_relaxed);
}

void Meter::setPeak(uchar peak)
{
    if (m_peak.exchange(peak, std::memory_order_relaxed) != peak)
        emit meterStateChanged(value(), peak);
}

void Meter::setState(quint16 state)
{
    setValueAndPeak(uchar(state & 0xFF), uchar(state >> 8));
}

void Meter::setValueAndPeak(uchar value, uchar peak)
{
    storeValueAndPeak(value, peak);
}

void Meter::refresh()
{
    // Starts again from the raw level, since m_value may already be rescaled and would be rescaled
    // twice.
    const uchar level = m_level.load(std::memory_order_relaxed);
    setValueAndPeak(level, level);
}

void Meter::setLevel(quint32 level)
{
    const auto byte = uchar(level);
    m_level.store(byte, std::memory_order_relaxed);
    setValueAndPeak(byte, byte);
}

void Meter::storeValueAndPeak(uchar value, uchar peak)
{
    const uchar repeats = m_repeatCount.load(std::memory_order_relaxed);
    // Ten identical pairs are swallowed while the count goes from 0 to 10; the next one falls
    // through, resets it and is emitted.
    if (value == m_value.load(std::memory_order_relaxed) && peak == m_peak.load(std::memory_order_relaxed) &&
        repeats < MaximumRepeats) {
        m_repeatCount.store(repeats + 1, std::memory_order_relaxed);
        return;
    }
    m_repeatCount.store(0, std::memory_order_relaxed);
    m_value.store(value, std::memory_order_relaxed);
    m_peak.store(peak, std::memory_order_relaxed);
    emit meterStateChanged(value, peak);
}

} // namespace OrvennaCore
