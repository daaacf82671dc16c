/*
 * Declares the multi-tap delay's parameter object. Its sound settings are independent atomics,
 * while the global tap tempo is reached through a binding object, so an atomic here holds only
 * whether the tempo is followed.
 */
#pragma once

#include "model/effects/FxParameter.h"
#include "model/effects/ITenTapDelayFx.h"

#include <atomic>

namespace OrvennaCore {

class TenTapDelayFx : public ITenTapDelayFx
{
    Q_OBJECT
public:
    explicit TenTapDelayFx(QObject *parent = nullptr);

    float dryWetMix() const override;
    void setDryWetMix(float mix) override;
    float delay() const override;
    void setDelay(float seconds) override;
    int echoes() const override;
    void setEchoes(int echoes) override;
    float ramp() const override;
    void setRamp(float decibels) override;
    float spread() const override;
    void setSpread(float spread) override;
    int highPassFrequency() const override;
    void setHighPassFrequency(int hertz) override;
    int lowPassFrequency() const override;
    void setLowPassFrequency(int hertz) override;
    void reset() override;
    void copyFrom(const ITenTapDelayFx *other) override;
    bool globalTapTempoEnabled() const override;
    void setGlobalTapTempoEnabled(bool enabled) override;
    int globalTapTempo() const override;
    void setGlobalTapTempo(int milliseconds) override;
    void setGlobalTapTempoControl(IGlobalTapTempoControl *control) override;

public slots:
    // Takes no argument: it fetches the current tempo itself, so it can be connected to a signal
    // of whatever signature or called directly.
    void updateDelayFromGlobalTapTempo() override;

private:
    std::atomic<float> m_dryWetMix{0.5f};
    std::atomic<float> m_delay{0.1f};
    std::atomic<int> m_echoes{5};
    std::atomic<float> m_ramp{0.0f};
    std::atomic<float> m_spread{0.5f};
    std::atomic<int> m_highPassFrequency{20};
    std::atomic<int> m_lowPassFrequency{20000};
    // Off at first, which makes updateDelayFromGlobalTapTempo do nothing until it is switched on.
    std::atomic<bool> m_globalTapTempoEnabled{false};
    std::atomic<bool> m_forceNotify{false};
    // Declared last, so it is destroyed before the atomics above it.
    FxParameter::TapTempoBinding<ITenTapDelayFx> m_tapTempo;
};

} // namespace OrvennaCore
