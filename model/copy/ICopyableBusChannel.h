#pragma once

#include "model/ModelTypes.h"

namespace Orvenna::Core {

// Read side of a bus channel.
class ICopyableBusChannel
{
public:
    virtual ~ICopyableBusChannel() = default;
    virtual OrvennaCore::BusMode busMode() const = 0;
};

} // namespace Orvenna::Core
