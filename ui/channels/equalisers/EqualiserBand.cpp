/*
 * Translates between the UI's band properties and a core equaliser band. Property values are not
 * cached: the getters read the core on each call and the setters write to it. The setters emit
 * nothing here; a change comes back as a core signal that EqualiserBandFactory relays to this
 * object. Shapes are mapped case by case, while the dynamics mode crosses as a plain number.
 */
#include "ui/channels/equalisers/EqualiserBand.h"

#include "model/blocks/IEqualiserBand.h"

namespace UserInterface {

namespace {

// Handed to the core properties by the dynamics setters; the name, gain, frequency, Q and shape
// setters call core setters that are given no origin.
constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;

} // namespace

EqualiserBand::EqualiserBand(OrvennaCore::IEqualiserBand *band, IMeter *gainReductionMeter, QObject *parent)
    : QObject(parent), m_band(band), m_gainReductionMeter(gainReductionMeter)
{
    // The shape name is derived from the shape, so a single relayed shapeChanged refreshes both
    // properties.
    connect(this, &EqualiserBand::shapeChanged, this, &EqualiserBand::shapeNameChanged);
}

QString EqualiserBand::name() const
{
    return m_band->name();
}

void EqualiserBand::setName(const QString &name)
{
    m_band->setName(name);
}

double EqualiserBand::gain() const
{
    return m_band->gain();
}

void EqualiserBand::setGain(double gain)
{
    // The double is rounded to the nearest float, so 0.1 reaches the core as about 0.100000001.
    m_band->setGain(float(gain));
}

int EqualiserBand::frequency() const
{
    return m_band->frequency();
}

void EqualiserBand::setFrequency(int frequency)
{
    m_band->setFrequency(frequency);
}

double EqualiserBand::QValue() const
{
    return m_band->qValue();
}

void EqualiserBand::setQValue(double q)
{
    m_band->setQValue(float(q));
}

EqualiserBand::EqualiserBandShape EqualiserBand::shape() const
{
    switch (m_band->bandType()) {
    case OrvennaCore::LowShelfBand:
        return LowShelf;
    case OrvennaCore::HighShelfBand:
        return HighShelf;
    // A core type other than the two shelves reads as a bell. shapeName() falls back the same way,
    // so a new shape has to be added to both.
    default:
        return BellCurve;
    }
}

void EqualiserBand::setShape(int shape)
{
    switch (shape) {
    case BellCurve:
        m_band->setBandType(OrvennaCore::BellBand);
        break;
    case LowShelf:
        m_band->setBandType(OrvennaCore::LowShelfBand);
        break;
    case HighShelf:
        m_band->setBandType(OrvennaCore::HighShelfBand);
        break;
    // A number that is no shape, such as 0, leaves the band as it was.
    default:
        break;
    }
}

QString EqualiserBand::shapeName() const
{
    switch (m_band->bandType()) {
    case OrvennaCore::LowShelfBand:
        return tr("L. Shelf");
    case OrvennaCore::HighShelfBand:
        return tr("H. Shelf");
    default:
        return tr("Bell");
    }
}

bool EqualiserBand::dynamicsEnabled() const
{
    return m_band->dynamicsEnabled();
}

void EqualiserBand::setDynamicsEnabled(bool enabled)
{
    m_band->dynamicsEnabledProperty.set(enabled, false, EditOrigin);
}

EqualiserBand::BandDynamicsMode EqualiserBand::dynamicsMode() const
{
    // The cast keeps the number, so Over = 0 and Under = 1 have to match the core enum's values;
    // setDynamicsMode() relies on the same match.
    return BandDynamicsMode(m_band->dynamicsMode());
}

void EqualiserBand::setDynamicsMode(int mode)
{
    m_band->dynamicsModeProperty.set(Orvenna::Core::EqualiserBandDynamicsMode(mode), false, EditOrigin);
}

float EqualiserBand::dynamicsThreshold() const
{
    return m_band->dynamicsThreshold();
}

void EqualiserBand::setDynamicsThreshold(float threshold)
{
    m_band->dynamicsThresholdProperty.set(threshold, false, EditOrigin);
}

float EqualiserBand::dynamicsRatio() const
{
    return m_band->dynamicsRatio();
}

void EqualiserBand::setDynamicsRatio(float ratio)
{
    m_band->dynamicsRatioProperty.set(ratio, false, EditOrigin);
}

float EqualiserBand::dynamicsAttack() const
{
    return m_band->dynamicsAttack();
}

void EqualiserBand::setDynamicsAttack(float attack)
{
    m_band->dynamicsAttackProperty.set(attack, false, EditOrigin);
}

float EqualiserBand::dynamicsRelease() const
{
    return m_band->dynamicsRelease();
}

void EqualiserBand::setDynamicsRelease(float release)
{
    m_band->dynamicsReleaseProperty.set(release, false, EditOrigin);
}

} // namespace UserInterface
