#pragma once

#include "model/CoreObject.h"
#include "model/ModelTypes.h"
#include "model/addresses/IOscEntity.h"
#include "model/blocks/IMultiBandDynamicsMode.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/copy/ICopyableMultiBandDynamics.h"
#include "model/property/Property.h"

#include <memory>

namespace Orvenna::Core {
class ICopyLimitReporter;
}

namespace OrvennaCore {

class IDynamicsProcessor;
class IMeter;
class IPassband;

// Single-band compressor, three-band compressor or de-esser; holds a console
// multiband unit while in mode 1.
class IMultiBandDynamics : public CoreObject,
                           public Common::IOscEntity,
                           public Orvenna::Core::ICopyableMultiBandDynamics
{
    Q_OBJECT
public:
    IMultiBandDynamics(IConsoleState *consoleState, int dataScope, QObject *parent)
        : CoreObject(consoleState, dataScope, parent),
          modeProperty([this](const MultiBandDynamicsMode &mode) { return checkModeLimit(mode); })
    {}

    virtual quint16 addressNumber() const = 0;
    virtual quint16 channelNumber() const = 0;
    virtual ChannelType channelType() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Called by the limit monitor when it replays a deferred claim.
    virtual void setMode(int mode) = 0;
    virtual IDynamicsProcessor *firstProcessor() const = 0;
    virtual IDynamicsProcessor *secondProcessor() const = 0;
    virtual IDynamicsProcessor *thirdProcessor() const = 0;
    virtual IPassband *passband() const = 0;
    virtual std::weak_ptr<IMeter> meter() const = 0;
    // Reports a refused multiband mode to the reporter, which may be null.
    virtual void copyFrom(const Orvenna::Core::ICopyableMultiBandDynamics *other,
                          const Orvenna::Core::CopyFlag &flags,
                          Orvenna::Core::ICopyLimitReporter *reporter) = 0;

    Orvenna::Common::Property<bool, Orvenna::Common::NoLimits, 0> enabledProperty;
    Orvenna::Common::Property<MultiBandDynamicsMode, Orvenna::Common::CustomLimits, 0> modeProperty;

signals:
    void enabledChanged(bool enabled);
    void modeChanged(OrvennaCore::MultiBandDynamicsMode mode);

protected:
    // The mode's limit: 0 .. 1, and mode 1 only with a multiband allocation.
    virtual MultiBandDynamicsMode checkModeLimit(const MultiBandDynamicsMode &mode) = 0;
};

} // namespace OrvennaCore
