/*
 * Describes a dynamics block with one processor, a passband and a key input, switchable between
 * three modes. The mode is clamped inside its property, so direct writes and writes through a
 * setter meet the same check. The constructor adds no observers; the implementing class has to
 * raise the signals.
 */
#pragma once

#include "model/CoreObject.h"
#include "model/ModelTypes.h"
#include "model/addresses/IOscEntity.h"
#include "model/blocks/IKeyedDynamicsMode.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/copy/ICopyableKeyedDynamics.h"
#include "model/property/Property.h"

#include <memory>

namespace OrvennaCore {

class IDynamicsProcessor;
class IPassband;
class IReceiverSocket;

// Keyed compressor, gate or ducker with a routable key input.
class IKeyedDynamics : public CoreObject,
                       public Common::IOscEntity,
                       public Orvenna::Core::ICopyableKeyedDynamics
{
    Q_OBJECT
public:
    IKeyedDynamics(IConsoleState *consoleState, int dataScope, QObject *parent)
        : CoreObject(consoleState, dataScope, parent), modeProperty([](const KeyedDynamicsMode &mode) {
              // Clamps to the first and last mode: -1 becomes KeyedCompressorMode and 7 becomes
              // DuckerMode. A mode added after DuckerMode would be cut back to it until this bound
              // is moved.
              return mode < KeyedCompressorMode ? KeyedCompressorMode : mode > DuckerMode ? DuckerMode : mode;
          })
    {}

    virtual quint16 addressNumber() const = 0;
    virtual quint16 channelNumber() const = 0;
    virtual ChannelType channelType() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setMode(int mode) = 0;
    virtual void setSideChainEnabled(bool enabled) = 0;
    virtual IDynamicsProcessor *processor() const = 0;
    virtual IPassband *passband() const = 0;
    // Weak, so lock it and test the result before each use; the socket may be gone.
    virtual std::weak_ptr<IReceiverSocket> keyInput() const = 0;
    virtual void copyFrom(const Orvenna::Core::ICopyableKeyedDynamics *other,
                          const Orvenna::Core::CopyFlag &flags) = 0;

    Orvenna::Common::Property<bool, Orvenna::Common::NoLimits, 0> enabledProperty;
    Orvenna::Common::Property<KeyedDynamicsMode, Orvenna::Common::CustomLimits, 0> modeProperty;
    Orvenna::Common::Property<bool, Orvenna::Common::NoLimits, 0> sideChainEnabledProperty;

signals:
    void enabledChanged(bool newValue);
    void modeChanged(OrvennaCore::KeyedDynamicsMode mode);
    void sideChainEnabledChanged(bool enabled);
};

} // namespace OrvennaCore
