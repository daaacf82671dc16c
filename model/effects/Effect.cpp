/*
 * Runs one effect slot: it holds the selected programme, one parameter set of each kind and the
 * audio ends that are switched off during a change. The programme table maps a type to its names
 * and its kind, and the kind picks the set that a reset or copy works on. changeType() carries the
 * switch itself, in an order that matters: claim, audio off, store, release, announce, reset,
 * audio on. Sets that are not in use stay alive and keep their values, and signals of all sets are
 * relayed through the slot.
 */
#include "model/effects/Effect.h"

#include "model/CoreLog.h"
#include "model/IConsoleLimits.h"
#include "model/IConsoleState.h"
#include "model/channels/IAudioReceiver.h"
#include "model/channels/IAudioSource.h"
#include "model/effects/ChorusFx.h"
#include "model/effects/DelayFx.h"
#include "model/effects/EnhancerFx.h"
#include "model/effects/FlangerFx.h"
#include "model/effects/PhaserFx.h"
#include "model/effects/ReverbFx.h"
#include "model/effects/StereoThickenFx.h"
#include "model/effects/TenTapDelayFx.h"
#include "model/property/ValueChangeObservers.h"

#include <QtGlobal>

namespace OrvennaCore {

namespace {

// Names the parameter set a programme uses. Many programmes share one kind, for example all twenty
// reverbs, and None marks an entry without a set.
enum class Kind
{
    None,
    Reverb,
    Delay,
    Enhancer,
    Chorus,
    Flanger,
    Phaser,
    StereoThicken,
    TenTapDelay,
};

// The two group names differ for just one entry: "Ten Tap Delay" is listed under "Delay" but has
// parameters of its own, so its parameter group is "Ten Tap Delay".
struct Programme
{
    const char *name;
    const char *groupName;
    const char *parameterGroupName;
    Kind kind;
};

// The position in this table is the numeric EffectType, so entries must keep their order and a new
// one must match its enum value. "Enhancer" sits at 24, the number EnhancerFx uses to look up its
// defaults.
constexpr Programme programmes[] = {
    {"No Effect", "No group", "No group", Kind::None},
    {"Large Hall", "Reverb", "Reverb", Kind::Reverb},
    {"Warm Hall", "Reverb", "Reverb", Kind::Reverb},
    {"Stage Hall", "Reverb", "Reverb", Kind::Reverb},
    {"Ambient Hall", "Reverb", "Reverb", Kind::Reverb},
    {"Cathedral", "Reverb", "Reverb", Kind::Reverb},
    {"Wood Room", "Reverb", "Reverb", Kind::Reverb},
    {"Clear Room", "Reverb", "Reverb", Kind::Reverb},
    {"Percussion Room", "Reverb", "Reverb", Kind::Reverb},
    {"Practice Room", "Reverb", "Reverb", Kind::Reverb},
    {"Live Room", "Reverb", "Reverb", Kind::Reverb},
    {"Short Plate", "Reverb", "Reverb", Kind::Reverb},
    {"Medium Plate", "Reverb", "Reverb", Kind::Reverb},
    {"Drum Plate", "Reverb", "Reverb", Kind::Reverb},
    {"Percussion Plate", "Reverb", "Reverb", Kind::Reverb},
    {"Vocal Plate", "Reverb", "Reverb", Kind::Reverb},
    {"Non Linear", "Reverb", "Reverb", Kind::Reverb},
    {"Non-Linear Thickener", "Reverb", "Reverb", Kind::Reverb},
    {"Non-Linear Ambience", "Reverb", "Reverb", Kind::Reverb},
    {"Reverse Ambience", "Reverb", "Reverb", Kind::Reverb},
    {"Kick Ambience", "Reverb", "Reverb", Kind::Reverb},
    {"Stereo Delay", "Delay", "Delay", Kind::Delay},
    {"Diffuse Delay", "Delay", "Delay", Kind::Delay},
    {"Studio Delay", "Delay", "Delay", Kind::Delay},
    {"Enhancer", "Special", "Special", Kind::Enhancer},
    {"Guitar Chorus", "Chorus", "Chorus", Kind::Chorus},
    {"Piano Chorus", "Chorus", "Chorus", Kind::Chorus},
    {"Vocal Chorus", "Chorus", "Chorus", Kind::Chorus},
    {"Flanger", "Flanger", "Flanger", Kind::Flanger},
    {"Phaser", "Phaser", "Phaser", Kind::Phaser},
    {"Stereo Thicken", "Stereo Thicken", "Stereo Thicken", Kind::StereoThicken},
    {"Ten Tap Delay", "Delay", "Ten Tap Delay", Kind::TenTapDelay},
};

constexpr int programmeCount = static_cast<int>(sizeof(programmes) / sizeof(programmes[0]));

// Unknown ids read as "No Effect".
const Programme &programmeOf(EffectType type)
{
    // With 32 entries, 31 is the last valid id; 32 and -1 both fall back to entry 0. The reference
    // points into the static table and stays valid.
    const int id = static_cast<int>(type);
    return programmes[id > 0 && id < programmeCount ? id : 0];
}

void warn(const char *operation, const char *text)
{
    // The text is passed as an argument and not as the format, so a percent sign in it would be
    // printed as it is.
    qCWarning(coreLog, "%s: %s", operation, text);
}

} // namespace

// The slot takes ownership of the audio source but only borrows the receiver. The parameter sets
// are created with the slot as QObject parent, which deletes them, so no destructor code is needed
// for them.
Effect::Effect(int number, std::unique_ptr<Orvenna::Core::IAudioSource> audioSource,
               IAudioReceiver *audioReceiver, IConsoleState *consoleState, QObject *parent)
    : IEffect(consoleState, PerSnapshot, parent), m_number(number), m_audioSource(std::move(audioSource)),
      m_audioReceiver(audioReceiver), m_reverb(new ReverbFx(this)), m_delay(new DelayFx(this)),
      m_enhancer(new EnhancerFx(this)), m_chorus(new ChorusFx(this)),
      m_stereoThicken(new StereoThickenFx(this)), m_flanger(new FlangerFx(this)),
      m_phaser(new PhaserFx(this)), m_tenTapDelay(new TenTapDelayFx(this))
{
    // typeChanged is driven by this observer; nothing in the class emits it directly. A type
    // change therefore has to go through typeProperty to be heard.
    typeProperty.addObserver(Orvenna::Common::makeMemberObserver<EffectType>(this, &IEffect::typeChanged));
    connectParameterSets();
}

// A slot that goes away gives its delay line back.
Effect::~Effect()
{
    // Called whatever the current programme is, without asking needsDelayLine(). It runs in the
    // destructor body because consoleState() comes from the base class, which is still intact
    // here.
    if (Orvenna::Core::IConsoleLimits *limits = consoleLimits())
        limits->releaseSharcDelay(this);
}

// Covers the programmes of the delay, chorus, flanger and ten tap kinds, eight in all. The list is
// separate from the programme table, so a new programme that needs a line has to be added here as
// well; otherwise it would run without claiming one.
bool Effect::needsDelayLine(EffectType type)
{
    switch (type) {
    case StereoDelay:
    case DiffuseDelay:
    case StudioDelay:
    case GuitarChorus:
    case PianoChorus:
    case VocalChorus:
    case Flanger:
    case TenTapDelay:
        return true;
    default:
        return false;
    }
}

// Returns false both when the type is already selected and when no delay line could be claimed.
bool Effect::setType(EffectType type)
{
    return changeType(type, true);
}

int Effect::number() const
{
    return m_number;
}

QString Effect::name() const
{
    return QString::fromLatin1(programmeOf(type()).name);
}

QString Effect::groupName() const
{
    return QString::fromLatin1(programmeOf(type()).groupName);
}

QString Effect::parameterGroupName() const
{
    return QString::fromLatin1(programmeOf(type()).parameterGroupName);
}

EffectType Effect::type() const
{
    return m_type.load();
}

Orvenna::Core::IAudioSource *Effect::audioSource() const
{
    return m_audioSource.get();
}

IAudioReceiver *Effect::audioReceiver() const
{
    return m_audioReceiver;
}

// This and the accessors below return their set whether or not the current programme uses it. The
// objects belong to the slot and live as long as it does.
IReverbFx *Effect::reverb() const
{
    return m_reverb;
}

IDelayFx *Effect::delay() const
{
    return m_delay;
}

IEnhancerFx *Effect::enhancer() const
{
    return m_enhancer;
}

IChorusFx *Effect::chorus() const
{
    return m_chorus;
}

IStereoThickenFx *Effect::stereoThicken() const
{
    return m_stereoThicken;
}

IFlangerFx *Effect::flanger() const
{
    return m_flanger;
}

IPhaserFx *Effect::phaser() const
{
    return m_phaser;
}

ITenTapDelayFx *Effect::tenTapDelay() const
{
    return m_tenTapDelay;
}

// Resets only the set of the current programme. While the console applies its initial defaults
// this does nothing, and with no programme selected it just logs a warning.
void Effect::reset()
{
    if (consoleApplyingInitialDefaults())
        return;
    resetParameterSet(Q_FUNC_INFO);
}

bool Effect::copyFrom(IEffect *other)
{
    // A slot copied onto itself counts as not copied, the same as null.
    if (!other || other == this)
        return false;
    // Read once, so the switch, the check and the choice of set below all work with the same type.
    const EffectType otherType = other->type();
    if (otherType != type())
        typeProperty.set(otherType, false, 0);
    // The switch can be refused, for instance when no delay line is left, so the type is read
    // back. Without this check the values would go into a set that the current programme does not
    // use.
    if (type() != otherType)
        return false;
    switch (programmeOf(otherType).kind) {
    case Kind::Reverb:
        m_reverb->copyFrom(other->reverb());
        break;
    case Kind::Delay:
        m_delay->copyFrom(other->delay());
        break;
    case Kind::Enhancer:
        m_enhancer->copyFrom(other->enhancer());
        break;
    case Kind::Chorus:
        m_chorus->copyFrom(other->chorus());
        break;
    case Kind::Flanger:
        m_flanger->copyFrom(other->flanger());
        break;
    case Kind::Phaser:
        m_phaser->copyFrom(other->phaser());
        break;
    case Kind::StereoThicken:
        m_stereoThicken->copyFrom(other->stereoThicken());
        break;
    case Kind::TenTapDelay:
        m_tenTapDelay->copyFrom(other->tenTapDelay());
        break;
    // An empty source has no parameters to copy, so the result is false even if this slot has just
    // switched to NoEffect to match it.
    case Kind::None:
        warn(Q_FUNC_INFO, "Can not copy unknown effect type");
        return false;
    }
    return true;
}

// Claims a delay line before anything changes (a holder keeps its own) and gives
// it back only once the new programme needs none, so no other slot can take it
// in between.
bool Effect::changeType(EffectType type, bool resetParameters)
{
    // Selecting the current programme again is no change: no signal is sent and the parameters are
    // not reset.
    const EffectType current = this->type();
    if (type == current)
        return false;
    // Must be taken before m_type is stored, since parameterGroupName() reads the current type.
    const QString previousParameterGroup = parameterGroupName();
    Orvenna::Core::IConsoleLimits *limits = consoleLimits();
    const bool needed = needsDelayLine(type);
    // A refusal leaves the slot as it was, with its audio still running. Without a limits object
    // there is nothing to claim from and the change goes ahead.
    if (needed && limits && !limits->claimSharcDelay(this, type))
        return false;

    // Audio stays off until the parameters are reset, so the new programme is not heard with
    // values left from an earlier use.
    setAudioEnabled(false);
    // Stored before any signal goes out, so a listener that calls type() or name() already gets
    // the new programme.
    m_type.store(type);
    if (!needed && limits)
        limits->releaseSharcDelay(this);
    // m_type was written directly, so the observers of the property have to be told here.
    typeProperty.announce(2);
    emit nameChanged();
    // Compares the parameter groups, not the displayed ones. "Large Hall" to "Warm Hall" sends
    // nothing, as both are "Reverb"; "Stereo Delay" to "Ten Tap Delay" does send it, although
    // groupName() is "Delay" for both.
    if (parameterGroupName() != previousParameterGroup)
        emit groupNameChanged();
    // Runs after the store because resetParameterSet() picks the set by the current type. NoEffect
    // is left out since it has no set and would only log a warning.
    if (resetParameters && type != NoEffect && !consoleApplyingInitialDefaults())
        resetParameterSet(Q_FUNC_INFO);
    setAudioEnabled(true);
    return true;
}

// The set of the new programme keeps the values it last held, for callers that supply their own.
bool Effect::setTypeWithoutReset(EffectType type)
{
    return changeType(type, false);
}

void Effect::setDefaults()
{
    CoreObject::setDefaults();
    // The type goes through the property rather than setType(), after the base class has applied
    // its defaults.
    typeProperty.set(NoEffect, false, 0);
    // Set whatever the programme is. DelayFx::reset() leaves this flag alone, so it survives later
    // programme changes that reset the delay set.
    m_delay->setGlobalTapTempoEnabled(true);
}

// Null when there is no console state or it has no limits, so callers must check the result.
Orvenna::Core::IConsoleLimits *Effect::consoleLimits() const
{
    return consoleState() ? consoleState()->consoleLimits() : nullptr;
}

// The receiver is switched on last and off first, so through this method it is not left running
// while the source is off. Either end may be missing and is then skipped on its own.
void Effect::setAudioEnabled(bool enabled)
{
    if (enabled) {
        if (m_audioSource)
            m_audioSource->setEnabled(true);
        if (m_audioReceiver)
            m_audioReceiver->setEnabled(true);
    } else {
        if (m_audioReceiver)
            m_audioReceiver->setEnabled(false);
        if (m_audioSource)
            m_audioSource->setEnabled(false);
    }
}

// The operation name is that of the calling method, so the warning points to the public call and
// not to this helper.
void Effect::resetParameterSet(const char *operation)
{
    switch (programmeOf(type()).kind) {
    case Kind::Reverb:
        m_reverb->reset();
        break;
    case Kind::Delay:
        m_delay->reset();
        break;
    case Kind::Enhancer:
        m_enhancer->reset();
        break;
    case Kind::Chorus:
        m_chorus->reset();
        break;
    case Kind::Flanger:
        m_flanger->reset();
        break;
    case Kind::Phaser:
        m_phaser->reset();
        break;
    case Kind::StereoThicken:
        m_stereoThicken->reset();
        break;
    case Kind::TenTapDelay:
        m_tenTapDelay->reset();
        break;
    case Kind::None:
        warn(operation, "Can not reset unknown effect type");
        break;
    }
}

// Links signal to signal, so the slot emits its own signal with the same arguments. Sets that are
// not in use are linked too: a change made to an idle set is also reported, and the signal alone
// does not say which set it came from.
void Effect::connectParameterSets()
{
    connect(m_reverb, &IReverbFx::decayChanged, this, &IEffect::decayChanged);
    connect(m_reverb, &IReverbFx::dryWetMixChanged, this, &IEffect::dryWetMixChanged);
    connect(m_reverb, &IReverbFx::preDelayChanged, this, &IEffect::preDelayChanged);
    connect(m_reverb, &IReverbFx::dampingChanged, this, &IEffect::dampingChanged);
    connect(m_reverb, &IReverbFx::highPassFrequencyChanged, this, &IEffect::highPassFrequencyChanged);
    connect(m_reverb, &IReverbFx::lowPassFrequencyChanged, this, &IEffect::lowPassFrequencyChanged);
    connect(m_reverb, &IReverbFx::modulationRateChanged, this, &IEffect::modulationRateChanged);
    connect(m_reverb, &IReverbFx::modulationDepthChanged, this, &IEffect::modulationDepthChanged);
    connect(m_reverb, &IReverbFx::earlyReflectionsChanged, this, &IEffect::earlyReflectionsChanged);

    connect(m_delay, &IDelayFx::delayChanged, this, &IEffect::delayChanged);
    connect(m_delay, &IDelayFx::dryWetMixChanged, this, &IEffect::dryWetMixChanged);
    connect(m_delay, &IDelayFx::feedbackChanged, this, &IEffect::feedbackChanged);
    connect(m_delay, &IDelayFx::highPassFrequencyChanged, this, &IEffect::highPassFrequencyChanged);
    connect(m_delay, &IDelayFx::lowPassFrequencyChanged, this, &IEffect::lowPassFrequencyChanged);
    connect(m_delay, &IDelayFx::modulationRateChanged, this, &IEffect::modulationRateChanged);
    connect(m_delay, &IDelayFx::modulationDepthChanged, this, &IEffect::modulationDepthChanged);
    connect(m_delay, &IDelayFx::unitChanged, this, &IEffect::unitChanged);
    connect(m_delay, &IDelayFx::globalTapTempoEnabledChanged, this, &IEffect::globalTapTempoEnabledChanged);
    // The slot's tap tempo is the one its delay set follows by default.
    connect(m_delay, &IDelayFx::globalTapTempoChanged, this, &IEffect::globalTapTempoChanged);

    // The enhancer is the one set without a dry/wet signal; the other seven all feed
    // dryWetMixChanged.
    connect(m_enhancer, &IEnhancerFx::lowFrequencyChanged, this, &IEffect::lowFrequencyChanged);
    connect(m_enhancer, &IEnhancerFx::lowDriveChanged, this, &IEffect::lowDriveChanged);
    connect(m_enhancer, &IEnhancerFx::lowListenEnabledChanged, this, &IEffect::lowListenEnabledChanged);
    connect(m_enhancer, &IEnhancerFx::midFrequencyChanged, this, &IEffect::midFrequencyChanged);
    connect(m_enhancer, &IEnhancerFx::midDriveChanged, this, &IEffect::midDriveChanged);
    connect(m_enhancer, &IEnhancerFx::midListenEnabledChanged, this, &IEffect::midListenEnabledChanged);
    connect(m_enhancer, &IEnhancerFx::highBoostChanged, this, &IEffect::highBoostChanged);
    connect(m_enhancer, &IEnhancerFx::highDriveChanged, this, &IEffect::highDriveChanged);
    connect(m_enhancer, &IEnhancerFx::highListenEnabledChanged, this, &IEffect::highListenEnabledChanged);
    connect(m_enhancer, &IEnhancerFx::crossFrequencyChanged, this, &IEffect::crossFrequencyChanged);

    connect(m_chorus, &IChorusFx::dryWetMixChanged, this, &IEffect::dryWetMixChanged);
    connect(m_chorus, &IChorusFx::feedbackChanged, this, &IEffect::feedbackChanged);
    connect(m_chorus, &IChorusFx::leftDelayChanged, this, &IEffect::leftDelayChanged);
    connect(m_chorus, &IChorusFx::rightDelayChanged, this, &IEffect::rightDelayChanged);
    // The chorus reports its modulation rate and depth through the left-hand signals, so listeners
    // of modulationRateChanged and modulationDepthChanged are not called for it.
    connect(m_chorus, &IChorusFx::leftModulationDepthChanged, this, &IEffect::leftModulationDepthChanged);
    connect(m_chorus, &IChorusFx::leftModulationRateChanged, this, &IEffect::leftModulationRateChanged);
    connect(m_chorus, &IChorusFx::modulationShapeChanged, this, &IEffect::modulationShapeChanged);
    connect(m_chorus, &IChorusFx::widthChanged, this, &IEffect::widthChanged);

    connect(m_stereoThicken, &IStereoThickenFx::dryWetMixChanged, this, &IEffect::dryWetMixChanged);
    connect(m_stereoThicken, &IStereoThickenFx::lowPassFrequencyChanged, this,
            &IEffect::lowPassFrequencyChanged);
    connect(m_stereoThicken, &IStereoThickenFx::highPassFrequencyChanged, this,
            &IEffect::highPassFrequencyChanged);

    connect(m_flanger, &IFlangerFx::delayChanged, this, &IEffect::delayChanged);
    connect(m_flanger, &IFlangerFx::feedbackChanged, this, &IEffect::feedbackChanged);
    connect(m_flanger, &IFlangerFx::modulationRateChanged, this, &IEffect::modulationRateChanged);
    connect(m_flanger, &IFlangerFx::modulationDepthChanged, this, &IEffect::modulationDepthChanged);
    connect(m_flanger, &IFlangerFx::dryWetMixChanged, this, &IEffect::dryWetMixChanged);

    connect(m_phaser, &IPhaserFx::dryWetMixChanged, this, &IEffect::dryWetMixChanged);
    connect(m_phaser, &IPhaserFx::modulationRateChanged, this, &IEffect::modulationRateChanged);
    connect(m_phaser, &IPhaserFx::modulationDepthChanged, this, &IEffect::modulationDepthChanged);
    connect(m_phaser, &IPhaserFx::offsetChanged, this, &IEffect::offsetChanged);
    connect(m_phaser, &IPhaserFx::feedbackChanged, this, &IEffect::feedbackChanged);

    connect(m_tenTapDelay, &ITenTapDelayFx::delayChanged, this, &IEffect::delayChanged);
    connect(m_tenTapDelay, &ITenTapDelayFx::dryWetMixChanged, this, &IEffect::dryWetMixChanged);
    connect(m_tenTapDelay, &ITenTapDelayFx::echoesChanged, this, &IEffect::echoesChanged);
    connect(m_tenTapDelay, &ITenTapDelayFx::highPassFrequencyChanged, this,
            &IEffect::highPassFrequencyChanged);
    connect(m_tenTapDelay, &ITenTapDelayFx::lowPassFrequencyChanged, this, &IEffect::lowPassFrequencyChanged);
    connect(m_tenTapDelay, &ITenTapDelayFx::rampChanged, this, &IEffect::rampChanged);
    connect(m_tenTapDelay, &ITenTapDelayFx::spreadChanged, this, &IEffect::spreadChanged);
}

} // namespace OrvennaCore
