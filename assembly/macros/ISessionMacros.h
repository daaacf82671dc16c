#pragma once

#include <QList>

namespace OrvennaCore {

class IMacro;

// The session's list of live macros, filled and emptied by the macro manager.
// The session does not own the macros.
class ISessionMacros
{
public:
    virtual ~ISessionMacros() = default;

    virtual QList<IMacro *> &macros() = 0;
};

} // namespace OrvennaCore
