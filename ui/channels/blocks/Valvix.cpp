/*
 * Presents the core's tube stage to QML, forwarding everything but the bias, which is kept here as
 * a float and sent to the core rounded.
 */
#include "ui/channels/blocks/Valvix.h"

#include "model/blocks/IValvix.h"

#include <cmath>

namespace UserInterface {

namespace {

// Clamped before any conversion: NaN and infinities never reach the integer.
float limitedBias(float bias)
{
    using Limits = Orvenna::Core::Limits::Valvix::Bias;
    // NaN needs its own test because comparisons with it are false, so the limits below could not
    // be relied on to catch it.
    if (std::isnan(bias))
        return 0.0f;
    return std::min(std::max(bias, float(Limits::minimum)), float(Limits::maximum));
}

} // namespace

Valvix::Valvix(OrvennaCore::IValvix *valvix, StereoMeter *meter, QObject *parent)
    : QObject(parent), m_valvix(valvix), m_meter(meter), m_bias(float(valvix->bias()))
{
    // Connected before ValvixFactory adds its relay of the same signal; Qt calls slots in
    // connection order, so the cache is current when QML is notified.
    connect(m_valvix, &OrvennaCore::IValvix::biasChanged, this, &Valvix::resynchroniseBias);
}

bool Valvix::enabled() const
{
    return m_valvix->enabled();
}

void Valvix::setEnabled(bool enabled)
{
    m_valvix->setEnabled(enabled);
}

void Valvix::setBias(float bias)
{
    if (bias == m_bias)
        return;
    // Stored before the core is told, so a change signal sent during that call rounds to the same
    // integer and leaves the fraction alone.
    m_bias = limitedBias(bias);
    m_valvix->setBias(int(std::lround(m_bias)));
    // Moving from 3.2 to 3.4 leaves the core at 3, so the UI has to be told from here.
    emit biasChanged();
}

void Valvix::resynchroniseBias(int bias)
{
    // With 3.4 cached, a core value of 3 keeps the fraction and a value of 5 replaces it with 5.0.
    if (std::lround(m_bias) != bias)
        m_bias = float(bias);
}

float Valvix::drive() const
{
    return m_valvix->drive();
}

void Valvix::setDrive(float drive)
{
    m_valvix->setDrive(drive);
}

bool Valvix::safeEnabled() const
{
    return m_valvix->isSafeEnabled();
}

void Valvix::setSafeEnabled(bool safe)
{
    m_valvix->setSafeEnabled(safe);
}

} // namespace UserInterface
