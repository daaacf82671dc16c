/*
 * Adapts a core graphic equaliser band to the UI's band interface. A gain set here goes to the
 * core, and the core's gainChanged is passed on by the connection made in the constructor, which
 * GraphicEqBandModel turns into a row update.
 */
#include "ui/channels/equalisers/GraphicEqBand.h"

#include "model/blocks/IGraphicEqualiserBand.h"

namespace UserInterface {

GraphicEqBand::GraphicEqBand(Orvenna::Core::IGraphicEqualiserBand *band, QObject *parent)
    : IGraphicEqBand(parent), m_band(band)
{
    connect(band, &Orvenna::Core::IGraphicEqualiserBand::gainChanged, this, &IGraphicEqBand::gainChanged);
}

float GraphicEqBand::frequency() const
{
    return m_band->frequency();
}

float GraphicEqBand::gain() const
{
    return m_band->gain();
}

void GraphicEqBand::setGain(float gain)
{
    m_band->setGain(gain);
}

void GraphicEqBand::onFaderTouched(bool) {}

void GraphicEqBand::setExcludeFromGang(bool exclude)
{
    m_band->setExcludeFromGang(exclude);
}

} // namespace UserInterface
