#pragma once

#include <QVariant>

#include <array>

namespace OrvennaCore {

// The default values of one effect programme; positions count from 1.
struct EffectDefaultRecord
{
    int type = 0;
    std::array<QVariant, 10> values;

    // An empty value reads as 0 or false.
    float floatAt(int position) const;
    // The float value truncated toward zero.
    int intAt(int position) const;
    bool boolAt(int position) const;

    // The first record of the type's kind with this id; type 0 and empty values when none.
    static EffectDefaultRecord defaultsForType(int type);
};

} // namespace OrvennaCore
