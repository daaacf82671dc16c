#pragma once

#include <QtGlobal>

namespace OrvennaCore {

// Stored scope record of one object (scope type 0: its recall-safe flag) or of a whole
// object kind (scope type 1: set excludes the kind from recall).
class ILoadScope
{
public:
    virtual ~ILoadScope() = default;

    virtual int scopeType() const = 0;
    virtual int objectType() const = 0;
    virtual quint64 objectIdentifier() const = 0;
    virtual bool scopeEnabled() const = 0;
    // Stores the value and announces a change.
    virtual void setScopeEnabled(bool enabled) = 0;
};

} // namespace OrvennaCore
