#pragma once

#include "model/addresses/IChannelOscAddressBuilder.h"

namespace OrvennaCore {

// Top builder of a solo channel: /solo/s.
class ISoloChannelOscAddressBuilder : public IChannelOscAddressBuilder
{
public:
    virtual IOscAddressBuilder *createSoloInputBuilder() = 0;
    virtual IOscAddressBuilder *createSoloOutputBuilder() = 0;
};

} // namespace OrvennaCore
