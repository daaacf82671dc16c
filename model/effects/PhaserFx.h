/*
 * Holds the live parameters of a phaser effect behind the IPhaserFx interface. Each value sits in
 * its own atomic, so one thread can read it while another writes it, but two values read in a row
 * need not come from the same edit.
 */
#pragma once

#include "model/effects/IPhaserFx.h"

#include <atomic>

namespace OrvennaCore {

class PhaserFx : public IPhaserFx
{
    Q_OBJECT
public:
    explicit PhaserFx(QObject *parent = nullptr);

    float dryWetMix() const override;
    void setDryWetMix(float mix) override;
    float modulationRate() const override;
    void setModulationRate(float hertz) override;
    float modulationDepth() const override;
    void setModulationDepth(float depth) override;
    float offset() const override;
    void setOffset(float offset) override;
    float feedback() const override;
    void setFeedback(float feedback) override;
    float stages() const override;
    void setStages(float stages) override;
    void reset() override;
    void copyFrom(const IPhaserFx *other) override;

    // The member initialisers below take their start values from these two constants, so changing
    // one changes what a new object begins with.
    static constexpr float startFeedback = 0.0f;
    static constexpr float startStages = 4.0f;

private:
    std::atomic<float> m_dryWetMix{0.6f};
    std::atomic<float> m_modulationRate{1.0f};
    std::atomic<float> m_modulationDepth{0.7f};
    // Starts at its lower limit.
    std::atomic<float> m_offset{0.01f};
    std::atomic<float> m_feedback{startFeedback};
    std::atomic<float> m_stages{startStages};
    std::atomic<bool> m_forceNotify{false};
};

} // namespace OrvennaCore
