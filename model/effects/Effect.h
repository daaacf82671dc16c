/*
 * Declares the effect slot, which combines a programme type with the parameter sets and audio ends
 * that serve it. Callers select a programme through setType() or setTypeWithoutReset(), both of
 * which end in changeType(), and then edit the set that belongs to it. The names are derived from
 * the type on each call and are not stored.
 */
#pragma once

#include "model/channels/IAudioSource.h"
#include "model/effects/IEffect.h"

#include <atomic>
#include <memory>

namespace Orvenna::Core {
class IConsoleLimits;
}

namespace OrvennaCore {

class ChorusFx;
class DelayFx;
class EnhancerFx;
class FlangerFx;
class PhaserFx;
class ReverbFx;
class StereoThickenFx;
class TenTapDelayFx;

class Effect : public IEffect
{
    Q_OBJECT
public:
    Effect(int number, std::unique_ptr<Orvenna::Core::IAudioSource> audioSource,
           IAudioReceiver *audioReceiver, IConsoleState *consoleState, QObject *parent = nullptr);
    ~Effect() override;

    bool setType(EffectType type) override;
    int number() const override;
    QString name() const override;
    QString groupName() const override;
    QString parameterGroupName() const override;
    EffectType type() const override;
    Orvenna::Core::IAudioSource *audioSource() const override;
    IAudioReceiver *audioReceiver() const override;
    IReverbFx *reverb() const override;
    IDelayFx *delay() const override;
    IEnhancerFx *enhancer() const override;
    IChorusFx *chorus() const override;
    IStereoThickenFx *stereoThicken() const override;
    IFlangerFx *flanger() const override;
    IPhaserFx *phaser() const override;
    ITenTapDelayFx *tenTapDelay() const override;
    void reset() override;
    bool copyFrom(IEffect *other) override;
    bool changeType(EffectType type, bool resetParameters) override;
    bool setTypeWithoutReset(EffectType type) override;

    // Whether the programme holds one of the console's delay lines while selected.
    static bool needsDelayLine(EffectType type);

public slots:
    void setDefaults() override;

private:
    // May return null.
    Orvenna::Core::IConsoleLimits *consoleLimits() const;
    void setAudioEnabled(bool enabled);
    void resetParameterSet(const char *operation);
    void connectParameterSets();

    const int m_number;
    // Written only by changeType(), after any delay line has been claimed.
    std::atomic<EffectType> m_type{NoEffect};
    std::unique_ptr<Orvenna::Core::IAudioSource> m_audioSource;
    // Not owned, may be null, and must outlive its use by the slot.
    IAudioReceiver *m_audioReceiver;
    // The eight sets are QObject children of the slot, deleted by the QObject base after
    // m_audioSource is gone.
    ReverbFx *m_reverb;
    DelayFx *m_delay;
    EnhancerFx *m_enhancer;
    ChorusFx *m_chorus;
    StereoThickenFx *m_stereoThicken;
    FlangerFx *m_flanger;
    PhaserFx *m_phaser;
    TenTapDelayFx *m_tenTapDelay;
};

} // namespace OrvennaCore
