#pragma once

#include <memory>

namespace OrvennaCore {
class ISenderSocket;
}

namespace Orvenna::Core {

class ICopyableSenderSocketProperties;

// What a receiver socket offers to be copied from: its route and the routed sender's settings.
class ICopyableReceiverSocket
{
public:
    virtual ~ICopyableReceiverSocket() = default;
    // Empty when not routed.
    virtual std::weak_ptr<OrvennaCore::ISenderSocket> routedSocket() const = 0;
    // Null when the routed sender is gone.
    virtual const ICopyableSenderSocketProperties *routedSocketProperties() const = 0;
};

} // namespace Orvenna::Core
