#pragma once

#include "model/ICrossfade.h"
#include "model/property/Property.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Orvenna::Core {

template <typename T, typename Limits, int N> class Crossfade;

// A linear fade in dB of a gain Property, floored at -60 dB, ending on the exact target.
template <typename Limits> class Crossfade<float, Limits, 1> : public ICrossfade
{
public:
    using GainProperty = Common::CustomSetGetProperty<float, Limits, 1, 1>;

    static constexpr float FadeFloor = -60.0f;

    // Arms the fade on the Property; from is its current gain.
    Crossfade(GainProperty *property, float target, std::chrono::milliseconds duration)
        : m_property(property), m_from(property->value()), m_to(target), m_target(target),
          m_lowerBound(target), m_upperBound(target), m_duration(duration)
    {
        m_property->crossfadeStep(0.0f, m_from);
        m_from = std::max(FadeFloor, m_from);
        m_to = std::max(FadeFloor, target);
        m_lowerBound = std::min(m_from, m_to);
        m_upperBound = std::max(m_from, m_to);
    }

    // Over once the time is up or a set of the gain cancelled it; the target is set only
    // while the fade is still active.
    bool advance(qint64 elapsedMs) override
    {
        const float fraction = float(elapsedMs) / float(m_duration.count());
        const float value = (m_to - m_from) * fraction + m_from;
        const bool ended = elapsedMs >= m_duration.count() || !(m_from != m_to) || std::isnan(value) ||
                           value < m_lowerBound || value > m_upperBound;
        if (ended) {
            if (m_property->crossfadeStep(1.0f, m_target))
                m_property->stopCrossfade();
            return true;
        }
        if (elapsedMs <= 0)
            return !m_property->crossfadeRunning();
        return !m_property->crossfadeStep(fraction, value);
    }

private:
    GainProperty *m_property;
    float m_from;
    float m_to;
    float m_target;
    float m_lowerBound;
    float m_upperBound;
    std::chrono::milliseconds m_duration;
};

} // namespace Orvenna::Core
