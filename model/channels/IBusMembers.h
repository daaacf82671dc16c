#pragma once

#include <QVector>

namespace OrvennaCore {

class IBusMember;

// The channels feeding a bus, each listed once.
class IBusMembers
{
public:
    virtual ~IBusMembers() = default;
    virtual QVector<IBusMember *> members() const = 0;
    // Ignores null and members already present.
    virtual void addMember(IBusMember *member) = 0;
};

} // namespace OrvennaCore
