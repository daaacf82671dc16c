#pragma once

namespace Orvenna::Engine {

// A channel's send into one solo bus; the solo bus keeps it weakly.
class ISoloBusSend
{
public:
    virtual ~ISoloBusSend() = default;

    virtual void refresh() = 0;
    virtual bool isSoloed() const = 0;
    virtual void setSoloed(bool soloed) = 0;
};

} // namespace Orvenna::Engine
