#pragma once

#include <QString>

#include <functional>

namespace OrvennaCore {

// A member before it knows the name of the channel it stands for.
class IUninitializedBusMember
{
public:
    virtual ~IUninitializedBusMember() = default;
    // Stores the function and announces its result as the member name.
    virtual void setMemberName(std::function<QString()> name) = 0;
};

} // namespace OrvennaCore
