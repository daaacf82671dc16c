#pragma once

#include "model/IGangController.h"

#include <memory>

namespace OrvennaCore {

class IGangableChannel;
class IGraphicEqualiser;

// Makes each gangable channel's and graphic equaliser's controller and wires its ganged
// values to it.
class IGangControllerFactory
{
public:
    virtual ~IGangControllerFactory() = default;
    virtual std::unique_ptr<IGangController<IGangableChannel>>
    createChannelGangController(IGangableChannel *channel) = 0;
    virtual std::unique_ptr<IGangController<IGraphicEqualiser>>
    createGraphicEqualiserGangController(IGraphicEqualiser *equaliser) = 0;
};

} // namespace OrvennaCore
