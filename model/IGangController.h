#pragma once

namespace OrvennaCore {

// The member's side of a gang.
template <typename T> class IGangController
{
public:
    virtual ~IGangController() = default;
    // 0 no gang or nobody touched, 1 this member leads, 2 another member leads.
    virtual int leadState() const = 0;
    virtual void setTouched(bool touched) = 0;
    // Always false.
    virtual bool leaveGang() = 0;
};

} // namespace OrvennaCore
