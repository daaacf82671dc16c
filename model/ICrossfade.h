#pragma once

#include <QtGlobal>

namespace Orvenna::Core {

// One running gain crossfade, driven by the crossfade manager that owns it.
class ICrossfade
{
public:
    virtual ~ICrossfade() = default;

    // elapsedMs counts from the manager's last reset. True when the fade is
    // over (target reached, or cancelled) and may be destroyed.
    virtual bool advance(qint64 elapsedMs) = 0;
};

} // namespace Orvenna::Core
