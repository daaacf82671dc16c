#pragma once

#include "model/property/IValueChangeObserver.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Orvenna::Common {

// Calls a member function, typically a Qt change signal. A method taking (value, change)
// is called by the delta notification only; a method taking the value by both.
template <typename T, typename Class, typename Method>
class MemberFunctionWrapperObserver : public IValueChangeObserver<T>
{
public:
    MemberFunctionWrapperObserver(Class *object, Method method) : m_object(object), m_method(method) {}

    void valueChanged(const T &value, const T &change, ValueChangeOrigin) override
    {
        if constexpr (takesChange)
            (m_object->*m_method)(value, change);
        else
            (m_object->*m_method)(value);
    }

    void valueChanged(const T &value, ValueChangeOrigin) override
    {
        if constexpr (!takesChange)
            (m_object->*m_method)(value);
    }

private:
    static constexpr bool takesChange = std::is_invocable_v<Method, Class *, const T &, const T &>;

    Class *m_object;
    Method m_method;
};

template <typename T, typename Class, typename Method>
IValueChangeObserver<T> *makeMemberObserver(Class *object, Method method)
{
    return new MemberFunctionWrapperObserver<T, Class, Method>(object, method);
}

// Calls a callable with the value for both notifications.
template <typename T> class FunctionWrapperObserver : public IValueChangeObserver<T>
{
public:
    template <typename Function>
    explicit FunctionWrapperObserver(Function &&function) : m_function(std::forward<Function>(function))
    {}

    void valueChanged(const T &value, const T &, ValueChangeOrigin) override { m_function(value); }
    void valueChanged(const T &value, ValueChangeOrigin) override { m_function(value); }

private:
    std::function<void(const T &)> m_function;
};

} // namespace Orvenna::Common
