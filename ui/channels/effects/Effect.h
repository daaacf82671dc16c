/*
 * Gives the UI one lasting object for a core effect slot whose programme can change. The core
 * effect, both sockets and the parameter objects are const pointers set by the constructor, so a
 * new type does not replace them; it decides which parameter object currentEffect() answers. That
 * is why those properties are CONSTANT, while the type, the names and safeEnabled come with change
 * signals. The two enums and groupOf() also serve the picker models, which list and filter the
 * programmes by them.
 */
#pragma once

#include "ui/channels/scopes/AbstractCopyable.h"

#include <QObject>

namespace OrvennaCore {
class IEffect;
}

namespace UserInterface {

class AbstractFx;
class AudioReceiver;
class AudioSource;
class ChorusFx;
class DelayFx;
class EnhancerFx;
class FlangerFx;
class PhaserFx;
class ReverbFx;
class StereoThickenFx;
class TenTapDelayFx;

// One effect slot: its programme, its sockets and the parameters of every effect kind.
class Effect : public QObject, public AbstractCopyable
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::AudioSource *audioSource READ audioSource CONSTANT)
    Q_PROPERTY(UserInterface::AudioReceiver *audioReceiver READ audioReceiver CONSTANT)
    Q_PROPERTY(UserInterface::ReverbFx *reverb READ reverb CONSTANT)
    Q_PROPERTY(UserInterface::DelayFx *delay READ delay CONSTANT)
    Q_PROPERTY(UserInterface::EnhancerFx *enhancer READ enhancer CONSTANT)
    Q_PROPERTY(UserInterface::ChorusFx *chorus READ chorus CONSTANT)
    Q_PROPERTY(UserInterface::StereoThickenFx *stereoThicken READ stereoThicken CONSTANT)
    Q_PROPERTY(UserInterface::FlangerFx *flanger READ flanger CONSTANT)
    Q_PROPERTY(UserInterface::PhaserFx *phaser READ phaser CONSTANT)
    Q_PROPERTY(UserInterface::AbstractFx *currentEffect READ currentEffect NOTIFY currentEffectChanged)
    Q_PROPERTY(EffectType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(EffectGroupType group READ group)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString groupName READ groupName NOTIFY groupNameChanged)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)

public:
    // Coarser than EffectType, since several programmes share a group. Group_None has to stay
    // apart from the real groups, because FilteredEffectTypeModel lets it through whatever group
    // is chosen. No entry is named for the ten-tap delay.
    enum EffectGroupType
    {
        Group_None = 0,
        Group_Reverb = 1,
        Group_Delay = 2,
        Group_Enhancer = 3,
        Group_Chorus = 4,
        Group_Flanger = 5,
        Group_Phaser = 6,
        Group_StereoThicken = 7,
    };
    // Puts the names into the meta-object, so that QML can name a group when it calls
    // setEffectGroupFilter().
    Q_ENUM(EffectGroupType)

    // The core effect type's numbers.
    enum EffectType
    {
        // Programmes of one kind have adjoining numbers: reverbs take 1 .. 20, delays 21 .. 23 and
        // choruses 25 .. 27, while the ten-tap delay stands apart from the delays at 31. The
        // numbers are written out so that adding a name cannot shift the others.
        None = 0,
        Reverb_LargeHall = 1,
        Reverb_WarmHall = 2,
        Reverb_StageHall = 3,
        Reverb_AmbientHall = 4,
        Reverb_Cathedral = 5,
        Reverb_WoodRoom = 6,
        Reverb_ClearRoom = 7,
        Reverb_PercussionRoom = 8,
        Reverb_PracticeRoom = 9,
        Reverb_LiveRoom = 10,
        Reverb_ShortPlate = 11,
        Reverb_MediumPlate = 12,
        Reverb_DrumPlate = 13,
        Reverb_PercussionPlate = 14,
        Reverb_VocalPlate = 15,
        Reverb_NonLinear = 16,
        Reverb_NonLinearThick = 17,
        Reverb_NonLinearAmbience = 18,
        Reverb_ReverseAmbience = 19,
        Reverb_KickAmbience = 20,
        Delay_StereoDelay = 21,
        Delay_DiffuseDelay = 22,
        Delay_StudioDelay = 23,
        Enhancer = 24,
        Chorus_Guitar = 25,
        Chorus_Piano = 26,
        Chorus_Vocal = 27,
        Flanger = 28,
        Phaser = 29,
        StereoThicken = 30,
        TenTapDelay = 31,
    };
    Q_ENUM(EffectType)

    // Group_None for a number outside the table.
    static EffectGroupType groupOf(int type);

    // The sockets are not made here: the caller builds both first, and the slot keeps the same two
    // for its whole life.
    Effect(OrvennaCore::IEffect *effect, AudioSource *audioSource, AudioReceiver *audioReceiver,
           QObject *parent);

    AudioSource *audioSource() const { return m_audioSource; }
    AudioReceiver *audioReceiver() const { return m_audioReceiver; }
    ReverbFx *reverb() const { return m_reverb; }
    DelayFx *delay() const { return m_delay; }
    EnhancerFx *enhancer() const { return m_enhancer; }
    ChorusFx *chorus() const { return m_chorus; }
    StereoThickenFx *stereoThicken() const { return m_stereoThicken; }
    FlangerFx *flanger() const { return m_flanger; }
    PhaserFx *phaser() const { return m_phaser; }
    // The parameters of the current type's kind; null without an effect.
    Q_INVOKABLE UserInterface::AbstractFx *currentEffect() const;

    EffectType type() const;
    void setType(EffectType type);
    EffectGroupType group() const;
    QString name() const;
    QString groupName() const;
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);

    // The other slot's programme and its parameters; false when `source` is no effect slot.
    Q_INVOKABLE bool copyFrom(QObject *source) override;
    // The current programme's defaults.
    Q_INVOKABLE void reset();

    // For C++ callers only, as it is neither a property nor invokable from QML.
    OrvennaCore::IEffect *coreEffect() const { return m_effect; }

signals:
    // currentEffect, name and groupName have signals of their own because a QML binding listens
    // just to the NOTIFY signal of the property it reads; typeChanged alone would not refresh
    // them.
    void typeChanged();
    void currentEffectChanged();
    void nameChanged();
    void groupNameChanged();
    void safeEnabledChanged();

private:
    // The const pointer ties the slot to one core effect. To move settings between slots use
    // copyFrom(), which changes the content and not the pointers.
    OrvennaCore::IEffect *const m_effect;
    AudioSource *const m_audioSource;
    AudioReceiver *const m_audioReceiver;
    ReverbFx *const m_reverb;
    DelayFx *const m_delay;
    EnhancerFx *const m_enhancer;
    ChorusFx *const m_chorus;
    StereoThickenFx *const m_stereoThicken;
    FlangerFx *const m_flanger;
    PhaserFx *const m_phaser;
    // Unlike the other kinds, this one has no property or getter under its own name.
    TenTapDelayFx *const m_tenTapDelay;
};

} // namespace UserInterface
