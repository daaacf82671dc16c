/*
 * Wraps a core equaliser band for the UI and wires the core's change signals to the wrapper's. The
 * wrapper makes no connection to the core on its own, so a property added to EqualiserBand needs a
 * relay here before its bindings update. The relays go through the object that coreChanges()
 * returns for the wrapper.
 */
#include "ui/channels/equalisers/EqualiserBandFactory.h"

#include "ui/channels/CoreChanges.h"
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
    // The meter is made first because the wrapper takes it in its constructor and cannot be given
    // another later. Both get the caller's parent.
    auto *wrapper = new EqualiserBand(band, m_meters->createMeter(band->meter(), parent), parent);
    using Core = OrvennaCore::IEqualiserBand;
    auto *changes = coreChanges(wrapper);
    changes->relayAcross(band, &Core::nameChanged, wrapper, &EqualiserBand::nameChanged);
    changes->relayAcross(band, &Core::frequencyCanged, wrapper, &EqualiserBand::frequencyCanged);
    changes->relayAcross(band, &Core::gainChanged, wrapper, &EqualiserBand::gainChanged);
    changes->relayAcross(band, &Core::QValueCanged, wrapper, &EqualiserBand::QValueCanged);
    // The core's band type is the UI's shape. This one relay also refreshes the shape name, which
    // the wrapper chains to shapeChanged.
    changes->relayAcross(band, &Core::bandTypeChanged, wrapper, &EqualiserBand::shapeChanged);
    changes->relayAcross(band, &Core::dynamicsEnabledChanged, wrapper,
                         &EqualiserBand::dynamicsEnabledChanged);
    changes->relayAcross(band, &Core::dynamicsModeChanged, wrapper, &EqualiserBand::dynamicsModeChanged);
    changes->relayAcross(band, &Core::dynamicsThresholdChanged, wrapper,
                         &EqualiserBand::dynamicsThresholdChanged);
    changes->relayAcross(band, &Core::dynamicsRatioChanged, wrapper, &EqualiserBand::dynamicsRatioChanged);
    changes->relayAcross(band, &Core::dynamicsAttackChanged, wrapper, &EqualiserBand::dynamicsAttackChanged);
    changes->relayAcross(band, &Core::dynamicsReleaseChanged, wrapper,
                         &EqualiserBand::dynamicsReleaseChanged);
    return wrapper;
}

} // namespace UserInterface
