/*
 * Forwards the equaliser's switches and its reset to the core equaliser and keeps no copy of their
 * values. The setters emit nothing themselves: enabledChanged and safeEnabledChanged arrive
 * through the relays that EqualiserFactory sets up after construction.
 */
#include "ui/channels/equalisers/Equaliser.h"

#include "model/blocks/IEqualiser.h"

namespace UserInterface {

Equaliser::Equaliser(OrvennaCore::IEqualiser *equaliser, Passband *passBand, EqualiserBands *bands,
                     AudioSource *outputSignals, QObject *parent)
    : QObject(parent), m_equaliser(equaliser), m_passBand(passBand), m_bands(bands),
      m_outputSignals(outputSignals)
{}

bool Equaliser::enabled() const
{
    return m_equaliser->enabled();
}

void Equaliser::setEnabled(bool enabled)
{
    m_equaliser->setEnabled(enabled);
}

bool Equaliser::safeEnabled() const
{
    return m_equaliser->isSafeEnabled();
}

void Equaliser::setSafeEnabled(bool safe)
{
    m_equaliser->setSafeEnabled(safe);
}

void Equaliser::reset()
{
    m_equaliser->resetBands();
}

} // namespace UserInterface
