#pragma once

#include <memory>

namespace Orvenna::Core {

class IPort;

// Finds what is connected to one port of the console.
class IPortScanner
{
public:
    virtual ~IPortScanner() = default;

    virtual std::shared_ptr<IPort> port() const = 0;
};

} // namespace Orvenna::Core
