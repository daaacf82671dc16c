#include "ui/channels/meters/Meter.h"

#include "model/meters/IMeter.h"

namespace UserInterface {

Meter::Meter(std::weak_ptr<OrvennaCore::IMeter> meter, QObject *parent) : IMeter(parent)
{
    setMeter(std::move(meter));
}

int Meter::value() const
{
    return m_meter.expired() ? 0 : m_value;
}

int Meter::peak() const
{
    return m_meter.expired() ? 0 : m_peak;
}

void Meter::setMeter(std::weak_ptr<OrvennaCore::IMeter> meter)
{
    disconnect(m_connection);
    const int shownValue = value();
    const int shownPeak = peak();
    m_meter = std::move(meter);
    const auto current = m_meter.lock();
    m_source = current.get();
    m_value = 0;
    m_peak = 0;
    if (!current) {
        if (shownValue != 0 || shownPeak != 0)
            emit meterStateChanged();
        return;
    }
    // Automatic: a core meter written on another thread is heard here through the event loop.
    m_connection = connect(current.get(), &OrvennaCore::IMeter::meterStateChanged, this,
                           [this, source = current.get()](uchar value, uchar peak) {
                               // A repeated reading changes nothing a meter draws.
                               if (source != m_source || (value == m_value && peak == m_peak))
                                   return;
                               m_value = value;
                               m_peak = peak;
                               emit meterStateChanged();
                           });
    // Connected first, so no announcement falls between this reading and the next.
    m_value = current->value();
    m_peak = current->peak();
    if (value() != shownValue || peak() != shownPeak)
        emit meterStateChanged();
}

} // namespace UserInterface
