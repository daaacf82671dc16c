#pragma once

namespace UserInterface {

// Stores a value that differs from the stored one (a NaN always differs); true when it did.
template <class T> bool assignChanged(T &stored, const T &value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

} // namespace UserInterface
