#pragma once

namespace Orvenna::Engine {

// A channel's send into a bus; the bus keeps it weakly.
class IBusSend
{
public:
    virtual ~IBusSend() = default;

    // Re-sends the tap codes and gains.
    virtual void refresh() = 0;
};

} // namespace Orvenna::Engine
