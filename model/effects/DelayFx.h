/*
 * Declares the parameter set behind the delay programmes of an Effect slot. Times are held in
 * seconds, while the tap tempo is in milliseconds and is kept by a separate binding. Setters may
 * be called one by one or through reset() and copyFrom(), and the atomics make each single value,
 * but not the set as a whole, consistent for a reader.
 */
#pragma once

#include "model/effects/FxParameter.h"
#include "model/effects/IDelayFx.h"

#include <atomic>

namespace OrvennaCore {

class DelayFx : public IDelayFx
{
    Q_OBJECT
public:
    explicit DelayFx(QObject *parent = nullptr);

    float dryWetMix() const override;
    void setDryWetMix(float mix) override;
    float delay() const override;
    void setDelay(float seconds) override;
    float feedback() const override;
    void setFeedback(float feedback) override;
    int highPassFrequency() const override;
    void setHighPassFrequency(int hertz) override;
    int lowPassFrequency() const override;
    void setLowPassFrequency(int hertz) override;
    float modulationRate() const override;
    void setModulationRate(float hertz) override;
    float modulationDepth() const override;
    void setModulationDepth(float depth) override;
    DelayUnit unit() const override;
    void setUnit(DelayUnit unit) override;
    bool globalTapTempoEnabled() const override;
    void setGlobalTapTempoEnabled(bool enabled) override;
    int globalTapTempo() const override;
    void setGlobalTapTempo(int milliseconds) override;
    void setGlobalTapTempoControl(IGlobalTapTempoControl *control) override;
    void reset() override;
    void copyFrom(const IDelayFx *other) override;

public slots:
    void updateDelayFromGlobalTapTempo() override;

private:
    std::atomic<float> m_dryWetMix{1.0f};
    // Starting value only; reset() takes its delay from the default record instead.
    std::atomic<float> m_delay{5.0f};
    std::atomic<float> m_feedback{0.0f};
    std::atomic<int> m_highPassFrequency{20};
    std::atomic<int> m_lowPassFrequency{20000};
    std::atomic<float> m_modulationRate{0.0f};
    std::atomic<float> m_modulationDepth{0.0f};
    std::atomic<DelayUnit> m_unit{Unit_Ms};
    std::atomic<bool> m_globalTapTempoEnabled{false};
    // Raised only for the length of reset(), and read by each setter to decide whether an
    // unchanged value is announced.
    std::atomic<bool> m_forceNotify{false};
    FxParameter::TapTempoBinding<IDelayFx> m_tapTempo;
};

} // namespace OrvennaCore
