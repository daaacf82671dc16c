/*
 * Declares the reverb's parameter object, with one atomic per value behind the IReverbFx
 * interface. The initialisers below hold until a setter, reset or copyFrom runs; reset takes most
 * of its values from a default record, so a new object and a reset one need not match.
 */
#pragma once

#include "model/effects/IReverbFx.h"

#include <atomic>

namespace OrvennaCore {

class ReverbFx : public IReverbFx
{
    Q_OBJECT
public:
    explicit ReverbFx(QObject *parent = nullptr);

    float dryWetMix() const override;
    void setDryWetMix(float mix) override;
    float decay() const override;
    void setDecay(float seconds) override;
    float preDelay() const override;
    void setPreDelay(float seconds) override;
    int highPassFrequency() const override;
    void setHighPassFrequency(int hertz) override;
    int lowPassFrequency() const override;
    void setLowPassFrequency(int hertz) override;
    float modulationRate() const override;
    void setModulationRate(float hertz) override;
    float modulationDepth() const override;
    void setModulationDepth(float depth) override;
    float earlyReflections() const override;
    void setEarlyReflections(float decibels) override;
    float damping() const override;
    void setDamping(float hertz) override;
    void reset() override;
    void copyFrom(const IReverbFx *other) override;

private:
    std::atomic<float> m_dryWetMix{1.0f};
    std::atomic<float> m_decay{4.25f};
    std::atomic<float> m_preDelay{0.0f};
    std::atomic<int> m_highPassFrequency{20};
    std::atomic<int> m_lowPassFrequency{20000};
    std::atomic<float> m_modulationRate{0.0f};
    std::atomic<float> m_modulationDepth{0.0f};
    // In decibels, where -150 is an amplitude factor of about 0.00000003, so early reflections
    // start practically silent.
    std::atomic<float> m_earlyReflections{-150.0f};
    // A frequency in hertz, as the setter's parameter says, and a float unlike the two integer
    // filter cutoffs.
    std::atomic<float> m_damping{100.0f};
    std::atomic<bool> m_forceNotify{false};
};

} // namespace OrvennaCore
