#pragma once

#include "IGangController.h"

#include <memory>

namespace OrvennaCore {

class IGangableChannel;

// Makes each gangable channel's controller and wires its ganged values to it.
class IGangControllerFactory
{
public:
    virtual ~IGangControllerFactory() = default;
    virtual std::unique_ptr<IGangController<IGangableChannel>>
    createChannelGangController(IGangableChannel *channel) = 0;
};

} // namespace OrvennaCore
