#pragma once

#include "recall/snapshots/Crossfade.h"
#include "recall/snapshots/RecallContext.h"

#include "assembly/session/ICrossfadeManager.h"
#include "model/property/Property.h"
#include "model/property/PropertyLimits.h"

#include <chrono>
#include <memory>

namespace Orvenna::Core {

// Recall of a crossfaded gain: a fade from the live gain to the recalled one over the
// recalled record's own fade time.
class ScopedCrossfadePropertyValueCopyStep
{
public:
    // The recalled gain and fade time go through the limits first, so a NaN gain ends at
    // the floor of the gain and no fade runs for ever.
    template <typename GainLimits, typename ScopeManager>
    static void startCrossfade(Common::CustomSetGetProperty<float, GainLimits, 1, 1> &property, float gain,
                               qint64 fadeTime, const RecallContext<ScopeManager> &context)
    {
        const float target = Common::clampToLimits<float, GainLimits>(gain);
        const auto duration =
            Common::clampToLimits<std::chrono::milliseconds, Orvenna::Core::Limits::Channel::Crossfade>(
                std::chrono::milliseconds(fadeTime));
        if (duration.count() == 0 || !context.crossfadeManager ||
            !context.scopeManager->isCrossfadeInScope()) {
            property.set(target, false, Common::LoadedOrigin);
            return;
        }
        context.crossfadeManager->add(
            std::make_unique<Crossfade<float, GainLimits, 1>>(&property, target, duration));
    }
};

} // namespace Orvenna::Core
