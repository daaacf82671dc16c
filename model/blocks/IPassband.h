#pragma once

#include "model/CoreObject.h"
#include "model/ModelTypes.h"
#include "model/addresses/IOscEntity.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/property/Property.h"

#include <QMetaType>

namespace OrvennaCore {

// Which block owns a filter pair; fixed at construction.
enum PassbandType : int
{
    ChannelFiltersPassband = 0,
    MultiBandFiltersPassband = 1,
    KeyFiltersPassband = 2,
};

} // namespace OrvennaCore

namespace Orvenna::Core::Limits::Passband {

struct Frequency
{
    static constexpr float minimum = 20.0f;
    static constexpr float maximum = 20000.0f;
};

} // namespace Orvenna::Core::Limits::Passband

namespace Orvenna::Core {

// What a filter-pair copy or preset reads.
class ICopyablePassband
{
public:
    virtual ~ICopyablePassband() = default;
    virtual bool highPassFilterEnabled() const = 0;
    virtual bool lowPassFilterEnabled() const = 0;
    virtual float highPassFilterFrequency() const = 0;
    virtual float lowPassFilterFrequency() const = 0;
};

} // namespace Orvenna::Core

namespace OrvennaCore {

// A high-pass and a low-pass filter bounding a pass band. Types 1 and 2 keep one
// frequency pair per owner mode (filter sets 0 .. 3), picked by the mode code.
class IPassband : public CoreObject, public Common::IOscEntity, public Orvenna::Core::ICopyablePassband
{
    Q_OBJECT
public:
    IPassband(IConsoleState *consoleState, int dataScope, QObject *parent)
        : CoreObject(consoleState, dataScope, parent),
          highPassFilterFrequencyProperty(this, &IPassband::applyHighPassFilterFrequency,
                                          &IPassband::currentHighPassFilterFrequency),
          lowPassFilterFrequencyProperty(this, &IPassband::applyLowPassFilterFrequency,
                                         &IPassband::currentLowPassFilterFrequency)
    {}

    virtual PassbandType passbandType() const = 0;
    virtual quint16 channelNumber() const = 0;
    virtual ChannelType channelType() const = 0;
    // The stored mode code; 1 for a type-0 block.
    virtual int filterMode() const = 0;
    virtual void setFilterMode(int mode) = 0;
    virtual float minimumCentreFrequency() const = 0;
    virtual float maximumCentreFrequency() const = 0;
    virtual void setHighPassFilterEnabled(bool enabled) = 0;
    virtual void setLowPassFilterEnabled(bool enabled) = 0;
    virtual void setHighPassFilterFrequency(float frequency) = 0;
    virtual void setLowPassFilterFrequency(float frequency) = 0;
    virtual float centreFrequency() const = 0;
    virtual void setCentreFrequency(float centre) = 0;
    // Octaves between the two frequencies.
    virtual float bandwidth() const = 0;
    virtual void setBandwidth(float octaves) = 0;
    // Nothing happens for this block's own face or a clear flag.
    virtual void copyFrom(const Orvenna::Core::ICopyablePassband *other,
                          const Orvenna::Core::CopyFlag &flags) = 0;

    // Owner setters and getters of the two frequency properties.
    virtual bool applyHighPassFilterFrequency(float frequency) = 0;
    virtual float currentHighPassFilterFrequency() const = 0;
    virtual bool applyLowPassFilterFrequency(float frequency) = 0;
    virtual float currentLowPassFilterFrequency() const = 0;

    Orvenna::Common::Property<bool, Orvenna::Common::NoLimits, 0> highPassFilterEnabledProperty;
    Orvenna::Common::Property<float, Orvenna::Common::OnlyCustomSetGet, 0> highPassFilterFrequencyProperty;
    Orvenna::Common::Property<bool, Orvenna::Common::NoLimits, 0> lowPassFilterEnabledProperty;
    Orvenna::Common::Property<float, Orvenna::Common::OnlyCustomSetGet, 0> lowPassFilterFrequencyProperty;

public slots:
    virtual void prepareForSnapshotLoad() = 0;
    virtual void finalizeSnapshotLoad() = 0;

signals:
    void highPassFilterEnabledChanged(bool newValue);
    void highPassFilterFrequencyChanged(float newValue);
    void lowPassFilterEnabledChanged(bool newValue);
    void lowPassFilterFrequencyChanged(float newValue);
    // Declared for the user-interface wrapper; the block does not emit them.
    void enabledChanged(bool enabled);
    void boundaryChanged();
};

} // namespace OrvennaCore

Q_DECLARE_METATYPE(OrvennaCore::PassbandType)
