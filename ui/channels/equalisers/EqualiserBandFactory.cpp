#include "ui/channels/equalisers/EqualiserBandFactory.h"

#include "ui/channels/equalisers/EqualiserBand.h"
#include "ui/channels/meters/IMeterFactory.h"
#include "ui/channels/meters/Meter.h"

#include "model/blocks/IEqualiserBand.h"

namespace UserInterface {

EqualiserBandFactory::EqualiserBandFactory(IMeterFactory *meters, QObject *parent)
    : QObject(parent), m_meters(meters)
{}

EqualiserBand *EqualiserBandFactory::create(OrvennaCore::IEqualiserBand *band, QObject *parent)
{
    auto *wrapper = new EqualiserBand(band, m_meters->createMeter(band->meter(), parent), parent);
    using Core = OrvennaCore::IEqualiserBand;
    connect(band, &Core::nameChanged, wrapper, &EqualiserBand::nameChanged);
    connect(band, &Core::frequencyCanged, wrapper, &EqualiserBand::frequencyCanged);
    connect(band, &Core::gainChanged, wrapper, &EqualiserBand::gainChanged);
    connect(band, &Core::QValueCanged, wrapper, &EqualiserBand::QValueCanged);
    connect(band, &Core::bandTypeChanged, wrapper, &EqualiserBand::shapeChanged);
    connect(band, &Core::dynamicsEnabledChanged, wrapper, &EqualiserBand::dynamicsEnabledChanged);
    connect(band, &Core::dynamicsModeChanged, wrapper, &EqualiserBand::dynamicsModeChanged);
    connect(band, &Core::dynamicsThresholdChanged, wrapper, &EqualiserBand::dynamicsThresholdChanged);
    connect(band, &Core::dynamicsRatioChanged, wrapper, &EqualiserBand::dynamicsRatioChanged);
    connect(band, &Core::dynamicsAttackChanged, wrapper, &EqualiserBand::dynamicsAttackChanged);
    connect(band, &Core::dynamicsReleaseChanged, wrapper, &EqualiserBand::dynamicsReleaseChanged);
    return wrapper;
}

} // namespace UserInterface
