#pragma once

#include "ui/channels/OrvennaTypes.h"

#include <QString>

namespace UserInterface {

// One channel that sends to a bus.
class IGroupMember
{
public:
    virtual ~IGroupMember() = default;

    virtual QString name() const = 0;
    virtual bool enabled() const = 0;
    virtual float gain() const = 0;
    virtual OrvennaTypes::SendPosition position() const = 0;
};

} // namespace UserInterface
