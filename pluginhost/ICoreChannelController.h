#pragma once

#include "pluginhost/interface/IConsoleControllers.h"

namespace Orvenna::Core {

// The channel face as the core plug-in host owns it.
class ICoreChannelController : public Orvenna::IChannelController
{
};

} // namespace Orvenna::Core
