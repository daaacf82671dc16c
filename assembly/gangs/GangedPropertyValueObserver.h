#pragma once

#include "assembly/gangs/Gang.h"

#include "model/IConsoleState.h"
#include "model/IGangController.h"
#include "model/property/IValueChangeObserver.h"

#include <functional>
#include <utility>

namespace OrvennaCore {

// Copies a member's own edits of one property into the same property of the other members
// of its gang: changes as changes, values as values.
template <typename T, typename V>
class GangedPropertyValueObserver : public Orvenna::Common::IValueChangeObserver<V>
{
public:
    // The bool is true when the value is a change.
    using Setter = std::function<void(T *, const V &, bool)>;

    static constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;

    GangedPropertyValueObserver(IGangController<T> *controller, Setter setter)
        : m_controller(controller), m_setter(std::move(setter))
    {}

    void valueChanged(const V &, const V &change, Orvenna::Common::ValueChangeOrigin origin) override
    {
        if (origin == EditOrigin)
            forwardChange(change, true);
    }

    void valueChanged(const V &value, Orvenna::Common::ValueChangeOrigin origin) override
    {
        if (origin == EditOrigin)
            forwardChange(value, false);
    }

private:
    void forwardChange(const V &value, bool relative)
    {
        const auto gang = m_controller->gang().lock();
        if (!gang || gang->propagating.load())
            return;
        if (gang->consoleState &&
            (gang->consoleState->snapshotLoading() || gang->consoleState->sessionLoading()))
            return;
        const T *self = m_controller->member();
        for (T *member : gang->members()) {
            if (member != self)
                m_setter(member, value, relative);
        }
    }

    IGangController<T> *m_controller;
    Setter m_setter;
};

} // namespace OrvennaCore
