/*
 * Keeps the five flanger parameters in atomics that can be read and set from different threads,
 * and implements the reading, setting, resetting and copying that IFlangerFx asks for.
 */
#pragma once

#include "model/effects/IFlangerFx.h"

#include <atomic>

namespace OrvennaCore {

class FlangerFx : public IFlangerFx
{
    Q_OBJECT
public:
    explicit FlangerFx(QObject *parent = nullptr);

    float delay() const override;
    void setDelay(float seconds) override;
    float feedback() const override;
    void setFeedback(float feedback) override;
    float modulationRate() const override;
    void setModulationRate(float hertz) override;
    float modulationDepth() const override;
    void setModulationDepth(float depth) override;
    float dryWetMix() const override;
    void setDryWetMix(float mix) override;
    void reset() override;
    // Takes the interface type, so the source may be another implementation; QObject and atomic
    // members rule out copying by assignment.
    void copyFrom(const IFlangerFx *other) override;

private:
    // Equals the lower bound of Limits::FlangerFx::Delay, so a new set starts at the shortest
    // delay allowed.
    std::atomic<float> m_delay{0.0001f};
    std::atomic<float> m_feedback{0.0f};
    std::atomic<float> m_modulationRate{1.0f};
    std::atomic<float> m_modulationDepth{0.1f};
    std::atomic<float> m_dryWetMix{0.5f};
    std::atomic<bool> m_forceNotify{false};
};

} // namespace OrvennaCore
