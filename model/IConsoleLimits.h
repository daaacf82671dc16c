/*
 * Defines how model objects claim and give back scarce DSP resources: ask with a claim method, use
 * the resource only on true, and release it afterwards. ConsoleState switches deferral on and off
 * around a snapshot load.
 */
#pragma once

#include "model/ModelTypes.h"

#include <QObject>

namespace OrvennaCore {
class IEqualiserBand;
class IEffect;
class IValvix;
class IMultiBandDynamics;
} // namespace OrvennaCore

namespace Orvenna::Core {

// Counts who holds the console's limited DSP resources.
class IConsoleLimits : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Only a hint when several threads claim; the claim's own result decides.
    virtual int freeCount(ConsoleLimitType type) const = 0;
    virtual bool claimDynamicEqualiser(OrvennaCore::IEqualiserBand *band) = 0;
    virtual bool claimSharcDelay(OrvennaCore::IEffect *effect, int requestedEffectType) = 0;
    virtual bool claimValvix(OrvennaCore::IValvix *valvix) = 0;
    virtual bool claimMultiBandDynamics(OrvennaCore::IMultiBandDynamics *dynamics) = 0;
    virtual void releaseDynamicEqualiser(OrvennaCore::IEqualiserBand *band) = 0;
    virtual void releaseSharcDelay(OrvennaCore::IEffect *effect) = 0;
    virtual void releaseValvix(OrvennaCore::IValvix *valvix) = 0;
    virtual void releaseMultiBandDynamics(OrvennaCore::IMultiBandDynamics *dynamics) = 0;
    // Returns whether deferral was already on.
    virtual bool beginDeferral() = 0;
    virtual void endDeferral() = 0;

signals:
    // The type is fully qualified because Qt compares signal parameter types by their spelled
    // names in string-based connections.
    void freeLimitCountChanged(Orvenna::Core::ConsoleLimitType type);
};

} // namespace Orvenna::Core
