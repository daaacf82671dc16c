/*
 * Sets out the value ranges and the abstract interface of one parametric equaliser band. Reading
 * is split from writing: copyFrom takes only the read-only half, so a preset or another band can
 * serve as its source. Writes pass through properties, which take their bounds from the limit
 * structs, from a virtual check for Q and the dynamics switch, or from the owner's getter and
 * setter for the band type. The constructor installs these hooks but adds no observers, so raising
 * the signals is left to the implementing class.
 */
#pragma once

#include "model/CoreObject.h"
#include "model/ModelTypes.h"
#include "model/addresses/IOscEntity.h"
#include "model/property/Property.h"

#include <QMetaType>
#include <QString>

#include <memory>

namespace OrvennaCore {

class IMeter;

// The values are written out because the type converts freely to int; renumbering changes what any
// int taken from it means.
enum EqualiserBandType : int
{
    BellBand = 0,
    LowShelfBand = 1,
    HighShelfBand = 2,
};

} // namespace OrvennaCore

namespace Orvenna::Core {

enum EqualiserBandDynamicsMode : int
{
    Over = 0,
    Under = 1,
};

} // namespace Orvenna::Core

namespace Orvenna::Core::Limits::EqualiserBand {

struct Gain
{
    static constexpr float minimum = -18.0f;
    static constexpr float maximum = 18.0f;
};

// Whole numbers only: a float of 99.9 passed to setFrequency arrives as 99 through the implicit
// conversion.
struct Frequency
{
    static constexpr int minimum = 20;
    static constexpr int maximum = 20000;
};

struct Threshold
{
    static constexpr float minimum = -60.0f;
    static constexpr float maximum = 0.0f;
};

struct Ratio
{
    static constexpr float minimum = 1.0f;
    static constexpr float maximum = 10.0f;
};

// Attack and release ranges overlap between 0.01 and 0.1, so these bounds alone do not keep the
// release longer than the attack.
struct Attack
{
    static constexpr float minimum = 0.0005f;
    static constexpr float maximum = 0.1f;
};

struct Release
{
    static constexpr float minimum = 0.01f;
    static constexpr float maximum = 10.0f;
};

// Q of a bell; a shelf stops at shelfMaximum.
struct QValue
{
    static constexpr float minimum = 0.1f;
    static constexpr float maximum = 20.0f;
    // A Q of 5 is valid for a bell but lies above this bound, so the same request gives 0.85 on a
    // shelf.
    static constexpr float shelfMaximum = 0.85f;
};

} // namespace Orvenna::Core::Limits::EqualiserBand

namespace Orvenna::Core {

// What a band copy or preset reads.
class ICopyableEqualiserBand
{
public:
    virtual ~ICopyableEqualiserBand() = default;
    virtual QString name() const = 0;
    virtual float gain() const = 0;
    virtual int frequency() const = 0;
    virtual float qValue() const = 0;
    virtual OrvennaCore::EqualiserBandType bandType() const = 0;
    virtual bool dynamicsEnabled() const = 0;
    virtual EqualiserBandDynamicsMode dynamicsMode() const = 0;
    virtual float dynamicsThreshold() const = 0;
    virtual float dynamicsRatio() const = 0;
    virtual float dynamicsAttack() const = 0;
    virtual float dynamicsRelease() const = 0;
};

} // namespace Orvenna::Core

namespace OrvennaCore {

// One equaliser band; its band dynamics hold a dynamic-equaliser unit per channel.
class IEqualiserBand : public CoreObject,
                       public Common::IOscEntity,
                       public Orvenna::Core::ICopyableEqualiserBand
{
    Q_OBJECT
public:
    // The hooks capture this and reach functions that are pure virtual here, so they must not run
    // until the implementing class is constructed.
    IEqualiserBand(IConsoleState *consoleState, int dataScope, QObject *parent)
        : CoreObject(consoleState, dataScope, parent),
          qValueProperty([this](const float &q) { return checkQValue(q); }),
          bandTypeProperty(this, &IEqualiserBand::applyBandType, &IEqualiserBand::currentBandType),
          dynamicsEnabledProperty([this](const bool &enabled) { return checkDynamicsLimit(enabled); })
    {}

    virtual quint16 addressNumber() const = 0;
    virtual quint16 channelNumber() const = 0;
    virtual ChannelType channelType() const = 0;
    virtual quint8 bandNumber() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual void setGain(float gain) = 0;
    virtual void setFrequency(int frequency) = 0;
    virtual void setQValue(float qValue) = 0;
    virtual void setBandType(EqualiserBandType type) = 0;
    // Shared ownership: a caller that keeps the pointer keeps the meter alive, even after the band
    // is gone.
    virtual std::shared_ptr<IMeter> meter() const = 0;
    // Gain, Q and frequency back to their defaults; type, name and dynamics stay.
    virtual void resetBand() = 0;
    // Order matters when writing the properties: the Q clamp looks at the current type, so a
    // bell's Q of 5 written while this band is still a shelf is cut to 0.85.
    virtual void copyFrom(const Orvenna::Core::ICopyableEqualiserBand *other) = 0;
    // Owner getter and setter of the band type; a type the band does not allow
    // is answered true so the stored type is announced again.
    virtual EqualiserBandType currentBandType() const = 0;
    // Announcing a refused type again lets a control that already shows the new choice fall back
    // to the stored one.
    virtual bool applyBandType(EqualiserBandType type) = 0;

    Orvenna::Common::Property<float, Orvenna::Core::Limits::EqualiserBand::Gain, 1> gainProperty;
    Orvenna::Common::Property<int, Orvenna::Core::Limits::EqualiserBand::Frequency, 0> frequencyProperty;
    // Custom limits, since the upper bound moves with the band type and a constant struct cannot
    // express that.
    Orvenna::Common::Property<float, Orvenna::Common::CustomLimits, 0> qValueProperty;
    Orvenna::Common::Property<EqualiserBandType, Orvenna::Common::OnlyCustomSetGet, 0> bandTypeProperty;
    // The value held may differ from the one requested: true without a unit ends as false, so read
    // it back after writing.
    Orvenna::Common::Property<bool, Orvenna::Common::CustomLimits, 0> dynamicsEnabledProperty;
    Orvenna::Common::Property<Orvenna::Core::EqualiserBandDynamicsMode, Orvenna::Common::NoLimits, 0>
        dynamicsModeProperty;
    Orvenna::Common::Property<float, Orvenna::Core::Limits::EqualiserBand::Threshold, 1>
        dynamicsThresholdProperty;
    Orvenna::Common::Property<float, Orvenna::Core::Limits::EqualiserBand::Ratio, 1> dynamicsRatioProperty;
    Orvenna::Common::Property<float, Orvenna::Core::Limits::EqualiserBand::Attack, 1> dynamicsAttackProperty;
    Orvenna::Common::Property<float, Orvenna::Core::Limits::EqualiserBand::Release, 1>
        dynamicsReleaseProperty;

signals:
    void nameChanged();
    // Signals with a delta belong to the properties whose last template argument is 1; the others
    // carry the new value alone.
    void gainChanged(float gain, float delta);
    void frequencyCanged(int frequency);
    void QValueCanged(float QValue);
    void bandTypeChanged(OrvennaCore::EqualiserBandType type);
    void dynamicsEnabledChanged(bool enabled);
    void dynamicsModeChanged(Orvenna::Core::EqualiserBandDynamicsMode mode);
    void dynamicsThresholdChanged(float threshold, float delta);
    void dynamicsRatioChanged(float ratio, float delta);
    void dynamicsAttackChanged(float attack, float delta);
    void dynamicsReleaseChanged(float release, float delta);

protected:
    // Clamp of the Q: the upper bound follows the band type.
    virtual float checkQValue(const float &qValue) const = 0;
    // Clamp of the dynamics switch: on only while the band holds a dynamic-equaliser unit.
    virtual bool checkDynamicsLimit(const bool &enabled) = 0;
};

} // namespace OrvennaCore

// Lets the enum travel in a QVariant; the macro has to stand at global scope, after the enum's
// definition.
Q_DECLARE_METATYPE(OrvennaCore::EqualiserBandType)
Q_DECLARE_METATYPE(Orvenna::Core::EqualiserBandDynamicsMode)
