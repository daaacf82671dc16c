/*
 * Declares the property front of a ten-tap delay, covering its echo pattern, its filters and its
 * link to the global tap tempo. Tempo and delay are separate properties with separate signals, so
 * a view showing both has to bind to both.
 */
#pragma once

#include "ui/channels/effects/AbstractFx.h"

namespace OrvennaCore {
class ITenTapDelayFx;
}

namespace UserInterface {

// The parameters of the ten-tap delay; its delay may follow the console-wide tap tempo.
class TenTapDelayFx : public AbstractFx
{
    Q_OBJECT
    Q_PROPERTY(float dryWetMix READ dryWetMix WRITE setDryWetMix NOTIFY dryWetMixChanged)
    Q_PROPERTY(float delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(int echoes READ echoes WRITE setEchoes NOTIFY echoesChanged)
    Q_PROPERTY(float ramp READ ramp WRITE setRamp NOTIFY rampChanged)
    Q_PROPERTY(float spread READ spread WRITE setSpread NOTIFY spreadChanged)
    Q_PROPERTY(int highPassFrequency READ highPassFrequency WRITE setHighPassFrequency NOTIFY
                   highPassFrequencyChanged)
    Q_PROPERTY(
        int lowPassFrequency READ lowPassFrequency WRITE setLowPassFrequency NOTIFY lowPassFrequencyChanged)
    Q_PROPERTY(bool globalTapTempoEnabled READ globalTapTempoEnabled WRITE setGlobalTapTempoEnabled NOTIFY
                   globalTapTempoEnabledChanged)
    Q_PROPERTY(int globalTapTempo READ globalTapTempo WRITE setGlobalTapTempo NOTIFY globalTapTempoChanged)

public:
    // The parent argument comes without a default, so the creator has to state the ownership
    // explicitly.
    TenTapDelayFx(OrvennaCore::ITenTapDelayFx *fx, QObject *parent);

    // These signatures are the READ and WRITE targets of the properties above; a change of name or
    // type has to be made in both places.
    float dryWetMix() const;
    void setDryWetMix(float value);
    float delay() const;
    void setDelay(float value);
    int echoes() const;
    void setEchoes(int value);
    float ramp() const;
    void setRamp(float value);
    float spread() const;
    void setSpread(float value);
    int highPassFrequency() const;
    void setHighPassFrequency(int value);
    int lowPassFrequency() const;
    void setLowPassFrequency(int value);
    bool globalTapTempoEnabled() const;
    void setGlobalTapTempoEnabled(bool value);
    int globalTapTempo() const;
    void setGlobalTapTempo(int value);

    Q_INVOKABLE void reset() override;

signals:
    // Every NOTIFY entry above names one of these signals, and bindings depend on that pairing to
    // refresh.
    void dryWetMixChanged();
    void delayChanged();
    void echoesChanged();
    void rampChanged();
    void spreadChanged();
    void highPassFrequencyChanged();
    void lowPassFrequencyChanged();
    void globalTapTempoEnabledChanged();
    void globalTapTempoChanged();

private:
    // Fixed at construction, so showing another effect takes a new object.
    OrvennaCore::ITenTapDelayFx *const m_fx;
};

} // namespace UserInterface
