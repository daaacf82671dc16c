#pragma once

#include "model/addresses/IChannelBusSendsAddressBuilder.h"
#include "model/addresses/IDynamicsOscAddressBuilder.h"
#include "model/addresses/IEqualiserOscAddressBuilder.h"
#include "model/addresses/IInputOscAddressBuilder.h"
#include "model/addresses/IInsertOscAddressBuilder.h"
#include "model/addresses/IOutputOscAddressBuilder.h"

namespace OrvennaCore {

// Top builder of a channel's address tree.
class IChannelOscAddressBuilder : public IOscAddressBuilder
{
public:
    // Each call makes a new child builder; null where the channel kind has no such block.
    virtual IInputOscAddressBuilder *createInputBuilder() = 0;
    virtual IOscAddressBuilder *createValvixBuilder() = 0;
    virtual IOutputOscAddressBuilder *createOutputBuilder() = 0;
    virtual IInsertOscAddressBuilder *createFirstInsertBuilder() = 0;
    virtual IInsertOscAddressBuilder *createSecondInsertBuilder() = 0;
    virtual IInsertOscAddressBuilder *createThirdInsertBuilder() = 0;
    virtual IOscAddressBuilder *createPannerBuilder() = 0;
    virtual IChannelBusSendsAddressBuilder *createBusSendsBuilder() = 0;
    virtual IEqualiserOscAddressBuilder *createEqualiserBuilder() = 0;
    virtual IDynamicsOscAddressBuilder *createDynamicsBuilder() = 0;
};

} // namespace OrvennaCore
