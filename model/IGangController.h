#pragma once

#include <memory>

namespace OrvennaCore {

template <typename T> class Gang;

// The member's side of a gang.
template <typename T> class IGangController
{
public:
    virtual ~IGangController() = default;
    // Empty when the member is in no gang.
    virtual std::weak_ptr<Gang<T>> gang() const = 0;
    virtual T *member() const = 0;
    // 0 no gang or nobody touched, 1 this member leads, 2 another member leads.
    virtual int leadState() const = 0;
    virtual void setTouched(bool touched) = 0;
    // True when the member is in the gang afterwards.
    virtual bool joinGang(const std::weak_ptr<Gang<T>> &gang) = 0;
    // Always false.
    virtual bool leaveGang() = 0;
};

} // namespace OrvennaCore
