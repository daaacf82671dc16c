#pragma once

#include "model/CoreObject.h"
#include "model/ModelTypes.h"

namespace OrvennaCore {

class ISoloBus;

// Anything that can be soloed onto a solo bus.
class ISoloable : public CoreObject
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    // Own solo, or the solo of a control group unless the user overrode it.
    virtual bool soloed() const = 0;
    virtual void setSoloed(bool soloed) = 0;
    virtual bool ownSoloed() const = 0;
    virtual OrvennaCore::SoloBusType soloTargetBus() const = 0;
    virtual void setSoloTargetBus(OrvennaCore::SoloBusType bus) = 0;
    // Not owned; added once. An observer removes itself before it is destroyed.
    virtual void addSoloObserver(ISoloBus *observer) = 0;
    virtual void removeSoloObserver(ISoloBus *observer) = 0;

signals:
    void soloedChanged(bool soloed);
    void soloTargetBusChanged(OrvennaCore::SoloBusType newValue);
};

} // namespace OrvennaCore
