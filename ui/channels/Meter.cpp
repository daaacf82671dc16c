/*
 * Reads a core meter through a weak pointer, so it does not own the meter and reports 0 once that
 * is gone.
 */
#include "Meter.h"

#include "model/IMeter.h"

namespace UserInterface {

Meter::Meter(std::weak_ptr<OrvennaCore::IMeter> meter, QObject *parent) : IMeter(parent)
{
    setMeter(std::move(meter));
}

int Meter::value() const
{
    const auto meter = m_meter.lock();
    return meter ? meter->value() : 0;
}

int Meter::peak() const
{
    const auto meter = m_meter.lock();
    return meter ? meter->peak() : 0;
}

void Meter::setMeter(std::weak_ptr<OrvennaCore::IMeter> meter)
{
    // Without this, a replaced meter would go on notifying. On the first call the connection is
    // empty and nothing happens.
    disconnect(m_connection);
    m_meter = std::move(meter);
    // An expired meter leaves the wrapper unconnected.
    if (const auto current = m_meter.lock())
        m_connection =
            connect(current.get(), &OrvennaCore::IMeter::meterStateChanged, this, &IMeter::meterStateChanged);
}

} // namespace UserInterface
