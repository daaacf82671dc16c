#pragma once

namespace Orvenna::Common {

// Why a value changed: 0 edit, 1 copy, 2 re-announced, 3 gang, 4 default, 5 loaded.
using ValueChangeOrigin = int;

template <typename T> class IValueChangeObserver
{
public:
    virtual ~IValueChangeObserver() = default;
    // Called by properties that report the change (N = 1).
    virtual void valueChanged(const T &value, const T &change, ValueChangeOrigin origin) = 0;
    // Called by properties that report the value alone (N = 0).
    virtual void valueChanged(const T &value, ValueChangeOrigin origin) = 0;
};

} // namespace Orvenna::Common
