#pragma once

#include "assembly/gangs/Gang.h"
#include "assembly/gangs/GangedValueChangePropagator.h"

#include "model/ModelTypes.h"

#include <functional>
#include <memory>

namespace OrvennaCore {

// Slot for (switch, ganging mode) signals: every mode but local copies the switch into the
// other members.
template <typename T, typename Target> struct GangedSwitchPropagator
{
    T *member;
    std::function<std::shared_ptr<Gang<T>>()> lockGang;
    std::function<Target *(T *)> targetOf;
    std::function<void(Target *, bool)> setter;

    void operator()(bool value, GangingMode mode) const
    {
        if (mode == GangingMode::Local)
            return;
        const auto gang = lockGang();
        if (!mayPropagate(gang))
            return;
        GangPropagationScope<T> scope(*gang);
        for (T *other : gang->members()) {
            if (other == member)
                continue;
            if (Target *target = targetOf(other))
                setter(target, value);
        }
    }
};

} // namespace OrvennaCore
