/*
 * Describes one effect slot: which programme it runs, where its audio goes in and out, and which
 * parameter sets hold its values. The numeric programme id ties these together, since a parameter
 * set asks its parent effect for type() and loads the defaults for that id. Changing the programme
 * and resetting parameters are separate steps, so a caller can switch with or without losing the
 * current values. The signals let a listener follow the slot without connecting to each set.
 */
#pragma once

#include "model/CoreObject.h"
#include "model/property/Property.h"

#include <QString>

namespace Orvenna::Core {
// Declared in its own namespace, because the same line inside OrvennaCore would name a different
// class.
class IAudioSource;
}

namespace OrvennaCore {

class IAudioReceiver;
class IChorusFx;
class IDelayFx;
class IEnhancerFx;
class IFlangerFx;
class IPhaserFx;
class IReverbFx;
class IStereoThickenFx;
class ITenTapDelayFx;

// The programme an effect slot runs; 0 is none. Ids above 31 behave like 0.
enum EffectType : int
{
    // The numbers are part of the contract: FxParameter::effectTypeOf casts them to int and
    // reset() looks up defaults by them, so renumbering would load another programme's values. The
    // fixed int type also lets the enum hold an id that has no name here, such as 32.
    NoEffect = 0,
    LargeHall = 1,
    WarmHall = 2,
    StageHall = 3,
    AmbientHall = 4,
    Cathedral = 5,
    WoodRoom = 6,
    ClearRoom = 7,
    PercussionRoom = 8,
    PracticeRoom = 9,
    LiveRoom = 10,
    ShortPlate = 11,
    MediumPlate = 12,
    DrumPlate = 13,
    PercussionPlate = 14,
    VocalPlate = 15,
    NonLinear = 16,
    NonLinearThickener = 17,
    NonLinearAmbience = 18,
    ReverseAmbience = 19,
    KickAmbience = 20,
    StereoDelay = 21,
    DiffuseDelay = 22,
    StudioDelay = 23,
    Enhancer = 24,
    GuitarChorus = 25,
    PianoChorus = 26,
    VocalChorus = 27,
    Flanger = 28,
    Phaser = 29,
    StereoThicken = 30,
    TenTapDelay = 31,
};

// One effect slot; programmes that need a delay line hold one of the console's.
class IEffect : public CoreObject
{
    Q_OBJECT
public:
    // The property receives pointers to virtual methods, so its calls reach the derived class's
    // overrides. They are still pure while this constructor runs, so the property must not be used
    // before the derived object is built.
    IEffect(IConsoleState *consoleState, int dataScope, QObject *parent)
        : CoreObject(consoleState, dataScope, parent),
          typeProperty(this, &IEffect::setTypeWithoutReset, &IEffect::type)
    {}

    // Changes the programme and loads its defaults.
    virtual bool setType(EffectType type) = 0;
    virtual int number() const = 0;
    virtual QString name() const = 0;
    virtual QString groupName() const = 0;
    // Names the parameter set that holds the programme's values.
    virtual QString parameterGroupName() const = 0;
    virtual EffectType type() const = 0;
    virtual Orvenna::Core::IAudioSource *audioSource() const = 0;
    virtual IAudioReceiver *audioReceiver() const = 0;
    // A parameter set finds its programme through its QObject parent; one that is not a direct
    // child of an IEffect gets type 0 in effectTypeOf.
    virtual IReverbFx *reverb() const = 0;
    virtual IDelayFx *delay() const = 0;
    virtual IEnhancerFx *enhancer() const = 0;
    virtual IChorusFx *chorus() const = 0;
    virtual IStereoThickenFx *stereoThicken() const = 0;
    virtual IFlangerFx *flanger() const = 0;
    virtual IPhaserFx *phaser() const = 0;
    virtual ITenTapDelayFx *tenTapDelay() const = 0;
    // Loads the current programme's defaults into its parameter set.
    virtual void reset() = 0;
    // Takes the other's programme and copies its parameter set of that kind.
    virtual bool copyFrom(IEffect *other) = 0;
    virtual bool changeType(EffectType type, bool resetParameters) = 0;
    // Changes the programme and keeps the parameters.
    virtual bool setTypeWithoutReset(EffectType type) = 0;

    // Writing through the property changes the programme and keeps the parameters; use setType()
    // to load the defaults as well.
    Orvenna::Common::CustomSetGetProperty<EffectType, Orvenna::Common::OnlyCustomSetGet, 0, 0> typeProperty;

signals:
    void nameChanged();
    void groupNameChanged();
    void typeChanged(OrvennaCore::EffectType type);
    // From here on the signals carry no values, so a listener reads the current one back. Several
    // sets have a parameter of the same name, such as the dry/wet mix, and type() tells which set
    // is meant.
    void dryWetMixChanged();
    void highPassFrequencyChanged();
    void lowPassFrequencyChanged();
    void modulationRateChanged();
    void modulationDepthChanged();
    void decayChanged();
    void preDelayChanged();
    void dampingChanged();
    void earlyReflectionsChanged();
    void delayChanged();
    void feedbackChanged();
    void unitChanged();
    void globalTapTempoEnabledChanged();
    void globalTapTempoChanged();
    void lowFrequencyChanged();
    void lowDriveChanged();
    void lowListenEnabledChanged();
    void midFrequencyChanged();
    void midDriveChanged();
    void midListenEnabledChanged();
    void highBoostChanged();
    void highDriveChanged();
    void highListenEnabledChanged();
    void crossFrequencyChanged();
    void leftDelayChanged();
    void rightDelayChanged();
    // Only the left side of the chorus modulation has signals here; the right side lies a fixed
    // step above it.
    void leftModulationRateChanged();
    void leftModulationDepthChanged();
    void modulationShapeChanged();
    void widthChanged();
    void echoesChanged();
    void rampChanged();
    void spreadChanged();
    void offsetChanged();
};

} // namespace OrvennaCore

Q_DECLARE_METATYPE(OrvennaCore::EffectType)
