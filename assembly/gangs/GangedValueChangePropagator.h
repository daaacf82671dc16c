#pragma once

#include "assembly/gangs/Gang.h"

#include "model/IConsoleState.h"
#include "model/ModelTypes.h"

#include <functional>
#include <memory>

namespace OrvennaCore {

// Marks a gang as propagating for the scope, so the targets' own signals copy nothing back.
template <typename T> class GangPropagationScope
{
public:
    explicit GangPropagationScope(Gang<T> &gang) : m_gang(gang) { m_gang.propagating.store(true); }
    ~GangPropagationScope() { m_gang.propagating.store(false); }
    GangPropagationScope(const GangPropagationScope &) = delete;
    GangPropagationScope &operator=(const GangPropagationScope &) = delete;

private:
    Gang<T> &m_gang;
};

// True when a member's signal may be copied into its gang now.
template <typename T> bool mayPropagate(const std::shared_ptr<Gang<T>> &gang)
{
    if (!gang || gang->propagating.load())
        return false;
    return !gang->consoleState ||
           (!gang->consoleState->snapshotLoading() && !gang->consoleState->sessionLoading());
}

// Slot for (new value, delta, ganging mode) signals: a relative mode moves every other
// member's target by the delta, an absolute one sets the new value, a local one stays.
template <typename T, typename Target> struct GangedValueChangePropagator
{
    T *member;
    std::function<std::shared_ptr<Gang<T>>()> lockGang;
    // The other member's target, or null when it lacks one.
    std::function<Target *(T *)> targetOf;
    std::function<float(const Target *)> getter;
    std::function<void(Target *, float)> setter;

    void operator()(float newValue, float delta, GangingMode mode) const
    {
        if (mode != GangingMode::Relative && mode != GangingMode::Absolute)
            return;
        const auto gang = lockGang();
        if (!mayPropagate(gang))
            return;
        GangPropagationScope<T> scope(*gang);
        for (T *other : gang->members()) {
            if (other == member)
                continue;
            Target *target = targetOf(other);
            if (!target)
                continue;
            setter(target, mode == GangingMode::Relative ? getter(target) + delta : newValue);
        }
    }
};

} // namespace OrvennaCore
