/*
 * Defines the interface of one dynamics processor, with its types, its roles and the ranges of its
 * values. Nine properties are bound to protected store functions for writing and to inherited
 * getters for reading, so a concrete processor decides where a value is kept for its present role.
 * The plain setters offer a second way in and are also left to the implementation. A change is
 * reported by signals, most of the numeric ones with a delta.
 */
#pragma once

#include "model/ModelTypes.h"
#include "model/addresses/IOscEntity.h"
#include "model/copy/ICopyableDynamicsProcessor.h"
#include "model/property/Property.h"

#include <QMetaType>
#include <QObject>

#include <memory>

namespace OrvennaCore {

class IMeter;

// Which block a processor belongs to.
enum DynamicsType : int
{
    // This is the zero value, so a value-initialised DynamicsType means multi-band.
    MultiBandDynamicsType = 0,
    KeyedDynamicsType = 1,
};

// The role the owning block gives a processor.
enum DynamicsProcessorType : int
{
    // Zero stands for no role, so a value-initialised type is off. The numbers are written out, so
    // a role added in between cannot shift the others unnoticed.
    OffProcessor = 0,
    FirstBandProcessor = 1,
    SecondBandProcessor = 2,
    ThirdBandProcessor = 3,
    CompressorProcessor = 4,
    DeEsserProcessor = 5,
    DuckerProcessor = 6,
    GateProcessor = 7,
    KeyedCompressorProcessor = 8,
};

} // namespace OrvennaCore

namespace Orvenna::Core::Limits::DynamicsProcessor {

// The limit structs share the names minimum and maximum, so one clamping template can take any of
// them as a parameter. Gain cannot go below 0: clamped to this range, -5 becomes 0 and 50 becomes
// 40.
struct Gain
{
    static constexpr float minimum = 0.0f;
    static constexpr float maximum = 40.0f;
};

// The reverse of Gain in sign: 0 is the upper end, so a positive value clamps to 0.
struct Range
{
    static constexpr float minimum = -90.0f;
    static constexpr float maximum = 0.0f;
};

struct Threshold
{
    static constexpr float minimum = -60.0f;
    static constexpr float maximum = 0.0f;
};

// Integer limits, matching the int of kneeProperty; both ends count, which gives the four settings
// 0, 1, 2 and 3.
struct Knee
{
    static constexpr int minimum = 0;
    static constexpr int maximum = 3;
};

// A ratio of 1 leaves the level as it is, so the range starts where compression has no effect.
struct Ratio
{
    static constexpr float minimum = 1.0f;
    static constexpr float maximum = 50.0f;
};

// As with Release and Hold, the minimum lies above zero, so a request for 0 clamps to 0.0005 and
// the time never vanishes.
struct Attack
{
    static constexpr float minimum = 0.0005f;
    static constexpr float maximum = 0.1f;
};

struct Release
{
    static constexpr float minimum = 0.005f;
    static constexpr float maximum = 5.0f;
};

struct Hold
{
    static constexpr float minimum = 0.002f;
    static constexpr float maximum = 2.0f;
};

} // namespace Orvenna::Core::Limits::DynamicsProcessor

namespace OrvennaCore {

// One gain-processing unit of a dynamics block. Its values are kept per group of
// processor types, so each role of the owning block keeps its own settings.
class IDynamicsProcessor : public QObject,
                           public Common::IOscEntity,
                           public Orvenna::Core::ICopyableDynamicsProcessor
{
    Q_OBJECT
public:
    // The bound functions are virtual and not yet implemented while this constructor runs, so the
    // properties must not be used until the concrete processor is built. No observer is attached
    // here, which leaves it to the implementation to raise the change signals.
    explicit IDynamicsProcessor(QObject *parent = nullptr)
        : QObject(parent),
          enabledProperty(this, &IDynamicsProcessor::storeEnabled, &IDynamicsProcessor::enabled),
          gainProperty(this, &IDynamicsProcessor::storeGain, &IDynamicsProcessor::gain),
          rangeProperty(this, &IDynamicsProcessor::storeRange, &IDynamicsProcessor::range),
          thresholdProperty(this, &IDynamicsProcessor::storeThreshold, &IDynamicsProcessor::threshold),
          kneeProperty(this, &IDynamicsProcessor::storeKnee, &IDynamicsProcessor::knee),
          ratioProperty(this, &IDynamicsProcessor::storeRatio, &IDynamicsProcessor::ratio),
          attackProperty(this, &IDynamicsProcessor::storeAttack, &IDynamicsProcessor::attack),
          releaseProperty(this, &IDynamicsProcessor::storeRelease, &IDynamicsProcessor::release),
          holdProperty(this, &IDynamicsProcessor::storeHold, &IDynamicsProcessor::hold)
    {}

    virtual quint16 addressNumber() const = 0;
    virtual quint16 channelNumber() const = 0;
    virtual ChannelType channelType() const = 0;
    virtual DynamicsType dynamicsType() const = 0;
    virtual quint16 bandIndex() const = 0;

    virtual void setEnabled(bool enabled) = 0;
    // Listen has a setter and a signal but no property and no store function, so it cannot be
    // reached the way the other values are.
    virtual void setListen(bool listen) = 0;
    virtual void setGain(float gain) = 0;
    virtual void setRange(float range) = 0;
    virtual void setThreshold(float threshold) = 0;
    virtual void setKnee(int knee) = 0;
    virtual void setRatio(float ratio) = 0;
    virtual void setAttack(float attack) = 0;
    virtual void setRelease(float release) = 0;
    virtual void setHold(float hold) = 0;

    // May be empty or expire, so lock it and check the result before use.
    virtual std::weak_ptr<IMeter> meter() const = 0;
    virtual int dataScope() const = 0;
    virtual void resetToTypeDefaults() = 0;
    // Nothing happens for a null face or this processor's own.
    virtual void copyFrom(const Orvenna::Core::ICopyableDynamicsProcessor *other) = 0;

    // OnlyCustomSetGet carries no range, so the limits above have to be applied in the store
    // functions.
    Orvenna::Common::Property<bool, Orvenna::Common::OnlyCustomSetGet, 0> enabledProperty;
    Orvenna::Common::Property<float, Orvenna::Common::OnlyCustomSetGet, 1> gainProperty;
    Orvenna::Common::Property<float, Orvenna::Common::OnlyCustomSetGet, 1> rangeProperty;
    Orvenna::Common::Property<float, Orvenna::Common::OnlyCustomSetGet, 1> thresholdProperty;
    Orvenna::Common::Property<int, Orvenna::Common::OnlyCustomSetGet, 0> kneeProperty;
    Orvenna::Common::Property<float, Orvenna::Common::OnlyCustomSetGet, 1> ratioProperty;
    Orvenna::Common::Property<float, Orvenna::Common::OnlyCustomSetGet, 1> attackProperty;
    Orvenna::Common::Property<float, Orvenna::Common::OnlyCustomSetGet, 1> releaseProperty;
    Orvenna::Common::Property<float, Orvenna::Common::OnlyCustomSetGet, 1> holdProperty;

public slots:
    virtual void prepareForSnapshotLoad() = 0;
    virtual void finalizeSnapshotLoad() = 0;

signals:
    void enabledChanged(bool newValue);
    void listenChanged(bool newValue);
    void gainChanged(float newValue, float delta);
    void rangeChanged(float newValue, float delta);
    void thresholdChanged(float newValue, float delta);
    void kneeChanged(int newValue);
    void ratioChanged(float newValue, float delta);
    void attackChanged(float newValue, float delta);
    void releaseChanged(float newValue, float delta);
    void holdChanged(float newValue, float delta);
    // Tells listeners that the role changed; since values are kept by groups of types, they should
    // read the settings again.
    void processorTypeChanged(OrvennaCore::DynamicsProcessorType newType);

protected:
    // Owner setters of the properties: clamp, store, answer whether the value was taken.
    virtual bool storeEnabled(bool enabled) = 0;
    // The answer does not say which value was stored: a gain of 50 is clamped to 40, so read it
    // back through the getter.
    virtual bool storeGain(float gain) = 0;
    virtual bool storeRange(float range) = 0;
    virtual bool storeThreshold(float threshold) = 0;
    virtual bool storeKnee(int knee) = 0;
    virtual bool storeRatio(float ratio) = 0;
    virtual bool storeAttack(float attack) = 0;
    virtual bool storeRelease(float release) = 0;
    virtual bool storeHold(float hold) = 0;
};

} // namespace OrvennaCore

// Placed outside the namespaces because the macro specialises a Qt template at global scope; it
// lets both enums be held in a QVariant.
Q_DECLARE_METATYPE(OrvennaCore::DynamicsType)
Q_DECLARE_METATYPE(OrvennaCore::DynamicsProcessorType)
