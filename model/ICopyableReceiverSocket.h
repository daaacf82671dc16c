#pragma once

#include <memory>

namespace OrvennaCore {
class ISenderSocket;
}

namespace Orvenna::Core {

// What a receiver socket offers to be copied from: its route.
class ICopyableReceiverSocket
{
public:
    virtual ~ICopyableReceiverSocket() = default;
    // Empty when not routed.
    virtual std::weak_ptr<OrvennaCore::ISenderSocket> routedSocket() const = 0;
};

} // namespace Orvenna::Core
