#pragma once

namespace Orvenna::Core {

// A port of the console's I/O.
class IPort
{
public:
    virtual ~IPort() = default;
};

} // namespace Orvenna::Core
