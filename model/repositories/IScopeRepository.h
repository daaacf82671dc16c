#pragma once

#include <QtGlobal>

#include <memory>

namespace OrvennaCore {

class ILoadScope;

// The stored object scopes. Both look-ups create and store a missing record.
class IScopeRepository
{
public:
    virtual ~IScopeRepository() = default;

    // The object's own record (scope type 0).
    virtual std::weak_ptr<ILoadScope> objectScope(int objectKind, quint64 identifier) = 0;
    // The record of a whole object kind (scope type 1).
    virtual std::weak_ptr<ILoadScope> objectTypeScope(int objectKind) = 0;
};

} // namespace OrvennaCore
