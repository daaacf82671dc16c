#pragma once

#include "model/IGlobalTapTempoControl.h"
#include "model/effects/IEffect.h"
#include "model/property/Property.h"

#include <QPointer>

#include <atomic>
#include <mutex>

namespace OrvennaCore::FxParameter {

// Clamps to the limits (a NaN ends at the lower bound) and stores when the value
// differs or the set forces notification. Returns whether the caller must announce.
template <typename Limits, typename T>
bool store(std::atomic<T> &field, T value, bool force, T &old, T &stored)
{
    stored = Orvenna::Common::clampToLimits<T, Limits>(value);
    old = field.load();
    if (!force && !Orvenna::Common::Detail::differs(stored, old))
        return false;
    field.store(stored);
    return true;
}

inline bool storeFlag(std::atomic<bool> &field, bool value, bool force)
{
    const bool old = field.exchange(value);
    return force || old != value;
}

// The programme of the effect that owns a parameter set; 0 without one.
inline int effectTypeOf(const QObject *set)
{
    const auto *effect = qobject_cast<const IEffect *>(set->parent());
    return effect ? static_cast<int>(effect->type()) : 0;
}

// A delay set's link to the session's tap tempo; the set is a QObject with the
// signal `globalTapTempoChanged` and the slot `updateDelayFromGlobalTapTempo`.
template <typename Set> class TapTempoBinding
{
public:
    IGlobalTapTempoControl *control() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_control.data();
    }

    // Replaces the old control's connections.
    void bind(Set *set, IGlobalTapTempoControl *control)
    {
        IGlobalTapTempoControl *old = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            old = m_control.data();
            m_control = control;
        }
        if (old)
            QObject::disconnect(old, nullptr, set, nullptr);
        if (!control)
            return;
        QObject::connect(control, &IGlobalTapTempoControl::globalTapTempoChanged, set,
                         &Set::globalTapTempoChanged);
        QObject::connect(control, &IGlobalTapTempoControl::globalTapTempoChanged, set,
                         &Set::updateDelayFromGlobalTapTempo);
        emit set->globalTapTempoChanged();
    }

    int tempo() const
    {
        IGlobalTapTempoControl *bound = control();
        return bound ? bound->globalTapTempo() : 0;
    }

    // Hands a new tempo to the control when it differs (or when forced).
    void setTempo(int milliseconds, bool force)
    {
        IGlobalTapTempoControl *bound = control();
        if (bound && (force || bound->globalTapTempo() != milliseconds))
            bound->setGlobalTapTempo(milliseconds);
    }

private:
    mutable std::mutex m_mutex;
    QPointer<IGlobalTapTempoControl> m_control;
};

} // namespace OrvennaCore::FxParameter
