#pragma once

namespace Orvenna::Core {

// Told when a copy or a preset load was refused a console limit.
class ICopyLimitReporter
{
public:
    virtual ~ICopyLimitReporter() = default;
    virtual void valvixLimitReached() = 0;
    virtual void multiBandDynamicsLimitReached() = 0;
    virtual void dynamicEqualiserLimitReached() = 0;
};

} // namespace Orvenna::Core
