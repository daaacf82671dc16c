#pragma once

namespace OrvennaCore {

class ISoloable;

// Watches the solo state of channels (the solo channels register themselves).
class ISoloBus
{
public:
    virtual ~ISoloBus() = default;
    virtual void soloChanged(ISoloable *channel, bool soloed) = 0;
};

} // namespace OrvennaCore
