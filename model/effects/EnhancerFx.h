/*
 * Holds the enhancer's parameter values as separate atomics behind IEnhancerFx, whose signals it
 * inherits. One thread can read a value while another sets it, without a lock. Each atomic stands
 * alone, so several getters read in a row give no common snapshot of the set.
 */
#pragma once

#include "model/effects/IEnhancerFx.h"

#include <atomic>

namespace OrvennaCore {

class EnhancerFx : public IEnhancerFx
{
    Q_OBJECT
public:
    explicit EnhancerFx(QObject *parent = nullptr);

    float lowFrequency() const override;
    void setLowFrequency(float hertz) override;
    float lowDrive() const override;
    void setLowDrive(float drive) override;
    bool lowListenEnabled() const override;
    void setLowListenEnabled(bool enabled) override;
    float midFrequency() const override;
    void setMidFrequency(float hertz) override;
    float midDrive() const override;
    void setMidDrive(float drive) override;
    bool midListenEnabled() const override;
    void setMidListenEnabled(bool enabled) override;
    float highBoost() const override;
    void setHighBoost(float boost) override;
    float highDrive() const override;
    void setHighDrive(float drive) override;
    bool highListenEnabled() const override;
    void setHighListenEnabled(bool enabled) override;
    float crossFrequency() const override;
    void setCrossFrequency(float hertz) override;
    void reset() override;
    void copyFrom(const IEnhancerFx *other) override;

private:
    // Member initialisers do not pass through a setter and are not clamped, so a new value here
    // must lie within its range in Limits::EnhancerFx; 78 fits 30 to 200.
    std::atomic<float> m_lowFrequency{78.0f};
    std::atomic<float> m_lowDrive{2.0f};
    std::atomic<bool> m_lowListenEnabled{false};
    std::atomic<float> m_midFrequency{600.0f};
    std::atomic<float> m_midDrive{1.0f};
    std::atomic<bool> m_midListenEnabled{false};
    std::atomic<float> m_highBoost{0.4f};
    std::atomic<float> m_highDrive{1.0f};
    std::atomic<bool> m_highListenEnabled{false};
    std::atomic<float> m_crossFrequency{4000.0f};
    // Has the type of the force argument of FxParameter::store and storeFlag, with which a set is
    // announced even when the value stays the same.
    std::atomic<bool> m_forceNotify{false};
};

} // namespace OrvennaCore
