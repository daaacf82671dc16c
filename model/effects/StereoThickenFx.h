/*
 * Declares the stereo thickener's parameter object, whose values are separate atomics that can be
 * read and written from different threads; nothing ties them together into one consistent set.
 */
#pragma once

#include "model/effects/IStereoThickenFx.h"

#include <atomic>

namespace OrvennaCore {

class StereoThickenFx : public IStereoThickenFx
{
    Q_OBJECT
public:
    explicit StereoThickenFx(QObject *parent = nullptr);

    float dryWetMix() const override;
    void setDryWetMix(float mix) override;
    int highPassFrequency() const override;
    void setHighPassFrequency(int hertz) override;
    int lowPassFrequency() const override;
    void setLowPassFrequency(int hertz) override;
    void reset() override;
    void copyFrom(const IStereoThickenFx *other) override;

private:
    std::atomic<float> m_dryWetMix{0.5f};
    // The cutoffs start at 20 Hz and 20000 Hz, the usual ends of the audible band.
    std::atomic<int> m_highPassFrequency{20};
    std::atomic<int> m_lowPassFrequency{20000};
    std::atomic<bool> m_forceNotify{false};
};

} // namespace OrvennaCore
