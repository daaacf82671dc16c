/*
 * Wraps one effect slot of the core and gives the UI the parameter object that fits the slot's
 * current type. All eight parameter wrappers are built once with the slot and stay alive, so
 * changing the type merely changes which of them currentEffect returns. The type itself lives in
 * the core, and groupOf sorts its values into the groups that drive this choice.
 */
#include "ui/channels/effects/Effect.h"

#include "ui/channels/effects/ChorusFx.h"
#include "ui/channels/effects/DelayFx.h"
#include "ui/channels/effects/EnhancerFx.h"
#include "ui/channels/effects/FlangerFx.h"
#include "ui/channels/effects/PhaserFx.h"
#include "ui/channels/effects/ReverbFx.h"
#include "ui/channels/effects/StereoThickenFx.h"
#include "ui/channels/effects/TenTapDelayFx.h"

#include "model/effects/IEffect.h"

namespace UserInterface {

Effect::EffectGroupType Effect::groupOf(int type)
{
    // Takes the reverbs as one unbroken range of enum values, so a new reverb type has to be
    // numbered between these two and no other kind may be.
    if (type >= Reverb_LargeHall && type <= Reverb_KickAmbience)
        return Group_Reverb;
    switch (type) {
    case Delay_StereoDelay:
    case Delay_DiffuseDelay:
    case Delay_StudioDelay:
    // Counts as a delay although it has its own parameter object; currentEffect tells the two
    // apart.
    case TenTapDelay:
        return Group_Delay;
    case Enhancer:
        return Group_Enhancer;
    case Chorus_Guitar:
    case Chorus_Piano:
    case Chorus_Vocal:
        return Group_Chorus;
    case Flanger:
        return Group_Flanger;
    case Phaser:
        return Group_Phaser;
    case StereoThicken:
        return Group_StereoThicken;
    default:
        return Group_None;
    }
}

// The core effect is used in the initialisers already, so it must not be null. Each wrapper is a
// child of this object and is deleted with it.
Effect::Effect(OrvennaCore::IEffect *effect, AudioSource *audioSource, AudioReceiver *audioReceiver,
               QObject *parent)
    : QObject(parent), m_effect(effect), m_audioSource(audioSource), m_audioReceiver(audioReceiver),
      m_reverb(new ReverbFx(effect->reverb(), this)), m_delay(new DelayFx(effect->delay(), this)),
      m_enhancer(new EnhancerFx(effect->enhancer(), this)), m_chorus(new ChorusFx(effect->chorus(), this)),
      m_stereoThicken(new StereoThickenFx(effect->stereoThicken(), this)),
      m_flanger(new FlangerFx(effect->flanger(), this)), m_phaser(new PhaserFx(effect->phaser(), this)),
      m_tenTapDelay(new TenTapDelayFx(effect->tenTapDelay(), this))
{
    // Registers the enum under its full name, so that it can be found by that string and travel in
    // queued signals.
    qRegisterMetaType<UserInterface::Effect::EffectGroupType>("UserInterface::Effect::EffectGroupType");
    connect(effect, &OrvennaCore::IEffect::typeChanged, this, &Effect::typeChanged);
    // The same core signal feeds both notifications, because a new type can mean another parameter
    // object. Connection order puts typeChanged first.
    connect(effect, &OrvennaCore::IEffect::typeChanged, this, &Effect::currentEffectChanged);
    connect(effect, &OrvennaCore::IEffect::nameChanged, this, &Effect::nameChanged);
    connect(effect, &OrvennaCore::IEffect::groupNameChanged, this, &Effect::groupNameChanged);
    connect(effect, &OrvennaCore::CoreObject::safeEnabledChanged, this, &Effect::safeEnabledChanged);
}

AbstractFx *Effect::currentEffect() const
{
    const int current = type();
    switch (groupOf(current)) {
    case Group_Reverb:
        return m_reverb;
    case Group_Delay:
        // The cast gives both branches the common base type; the two wrapper classes are unrelated
        // pointers otherwise and the expression would not compile.
        return current == TenTapDelay ? static_cast<AbstractFx *>(m_tenTapDelay) : m_delay;
    case Group_Enhancer:
        return m_enhancer;
    case Group_Chorus:
        return m_chorus;
    case Group_Flanger:
        return m_flanger;
    case Group_Phaser:
        return m_phaser;
    case Group_StereoThicken:
        return m_stereoThicken;
    case Group_None:
        break;
    }
    // Types outside the known groups have no parameters, so callers must expect null.
    return nullptr;
}

Effect::EffectType Effect::type() const
{
    return static_cast<EffectType>(m_effect->type());
}

// Only asks the core for the change; typeChanged and currentEffectChanged follow when the core
// reports it.
void Effect::setType(EffectType type)
{
    m_effect->setType(static_cast<OrvennaCore::EffectType>(type));
}

Effect::EffectGroupType Effect::group() const
{
    return groupOf(type());
}

QString Effect::name() const
{
    return m_effect->name();
}

QString Effect::groupName() const
{
    return m_effect->groupName();
}

bool Effect::safeEnabled() const
{
    return m_effect->isSafeEnabled();
}

void Effect::setSafeEnabled(bool safe)
{
    m_effect->setSafeEnabled(safe);
}

bool Effect::copyFrom(QObject *source)
{
    auto *other = qobject_cast<Effect *>(source);
    // The cast yields null for a null source or an object of another class, and the result is then
    // false without calling the core. Otherwise the core decides whether the copy succeeds.
    return other && m_effect->copyFrom(other->m_effect);
}

// Resets the slot as a whole through the core, unlike the reset of a single parameter object.
void Effect::reset()
{
    m_effect->reset();
}

} // namespace UserInterface
