#pragma once

#include <cstdint>

namespace OrvennaDatabase {

// Told when a SocketInfo row is deleted, so references to it can be cleared.
class ISocketDeleteListener
{
public:
    virtual ~ISocketDeleteListener() = default;

    virtual void socketInfoDeleted(std::uint64_t id, int socketType) = 0;
};

} // namespace OrvennaDatabase
