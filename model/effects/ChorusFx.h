/*
 * Holds the parameter values of the chorus programmes for one Effect slot. The slot creates the
 * set once, keeps it through every programme change and passes its change signals on. Each value
 * has its own atomic and no lock member spans them, so values read one by one need not belong to
 * the same moment.
 */
#pragma once

#include "model/effects/IChorusFx.h"

#include <atomic>

namespace OrvennaCore {

class ChorusFx : public IChorusFx
{
    Q_OBJECT
public:
    explicit ChorusFx(QObject *parent = nullptr);

    float dryWetMix() const override;
    void setDryWetMix(float mix) override;
    float leftDelay() const override;
    void setLeftDelay(float seconds) override;
    float rightDelay() const override;
    void setRightDelay(float seconds) override;
    float feedback() const override;
    void setFeedback(float feedback) override;
    float modulationRate() const override;
    void setModulationRate(float hertz) override;
    float modulationDepth() const override;
    void setModulationDepth(float depth) override;
    float modulationShape() const override;
    void setModulationShape(float shape) override;
    float width() const override;
    void setWidth(float width) override;
    void reset() override;
    void copyFrom(const IChorusFx *other) override;

private:
    // These values stand from construction until a setter, reset() or copyFrom() replaces them.
    std::atomic<float> m_dryWetMix{1.0f};
    std::atomic<float> m_leftDelay{0.02f};
    std::atomic<float> m_rightDelay{0.02f};
    std::atomic<float> m_feedback{0.0f};
    std::atomic<float> m_modulationRate{0.1f};
    std::atomic<float> m_modulationDepth{0.0f};
    std::atomic<float> m_modulationShape{0.0f};
    std::atomic<float> m_width{-1.0f};
    std::atomic<bool> m_forceNotify{false};
};

} // namespace OrvennaCore
