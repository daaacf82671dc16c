#pragma once

#include "model/IGangControllerFactory.h"

namespace OrvennaCore {

// Makes the gang controllers and attaches each member's ganged values: property observers
// and the mute connection for channels, signal connections for graphic equalisers.
class GangControllerFactory : public IGangControllerFactory
{
public:
    std::unique_ptr<IGangController<IGangableChannel>>
    createChannelGangController(IGangableChannel *channel) override;
    std::unique_ptr<IGangController<IGraphicEqualiser>>
    createGraphicEqualiserGangController(IGraphicEqualiser *equaliser) override;
};

} // namespace OrvennaCore
