#pragma once

namespace Orvenna::Core {

// Read side of an input channel; its blocks are read through the channel's
// other copy faces.
class ICopyableInputChannel
{
public:
    virtual ~ICopyableInputChannel() = default;
};

} // namespace Orvenna::Core
