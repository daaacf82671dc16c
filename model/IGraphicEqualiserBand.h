/*
 * Declares a band's gain, announced with a delta and a ganging mode; the index has no setter, so
 * the implementing class must supply it.
 */
#pragma once

#include "CoreObject.h"
#include "ModelTypes.h"

namespace Orvenna::Core {

// One band of a graphic equaliser.
class IGraphicEqualiserBand : public OrvennaCore::CoreObject
{
    Q_OBJECT
public:
    using OrvennaCore::CoreObject::CoreObject;

    virtual quint16 bandIndex() const = 0;
    virtual float gain() const = 0;
    virtual void setGain(float gain) = 0;

signals:
    void gainChanged(float newGain, float delta, OrvennaCore::GangingMode gangingMode);
};

} // namespace Orvenna::Core
