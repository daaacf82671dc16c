/*
 * Keeps a single atomic level and derives value, peak and state from it, so the setters for those
 * do nothing. Unlike Meter, it emits on each setLevel, even for an unchanged level.
 */
#include "model/meters/DesktopMeter.h"

namespace Orvenna::Core {

DesktopMeter::DesktopMeter(quint64 id) : m_id(id) {}

quint64 DesktopMeter::id() const
{
    return m_id;
}

quint16 DesktopMeter::state() const
{
    // Multiplying by 257 copies a byte level into both halves: 0x80 becomes 0x8080, value and peak
    // alike.
    return quint16(m_level.load(std::memory_order_relaxed) * 257u);
}

uchar DesktopMeter::value() const
{
    return uchar(m_level.load(std::memory_order_relaxed));
}

void DesktopMeter::setValue(uchar) {}

uchar DesktopMeter::peak() const
{
    return value();
}

void DesktopMeter::setPeak(uchar) {}

void DesktopMeter::setState(quint16) {}

void DesktopMeter::setValueAndPeak(uchar, uchar) {}

void DesktopMeter::refresh()
{
    const auto level = uchar(m_level.load(std::memory_order_relaxed));
    emit meterStateChanged(level, level);
}

void DesktopMeter::setLevel(quint32 level)
{
    m_level.store(level, std::memory_order_relaxed);
    emit meterStateChanged(uchar(level), uchar(level));
}

} // namespace Orvenna::Core
