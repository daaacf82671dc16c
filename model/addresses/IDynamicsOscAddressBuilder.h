#pragma once

#include "model/addresses/IDynamicsProcessorOscAddressBuilder.h"
#include "model/addresses/IPassbandOscAddressBuilder.h"

namespace OrvennaCore {

// Builder of a channel's dynamics section: <channel>/dynamics.
class IDynamicsOscAddressBuilder : public IOscAddressBuilder
{
public:
    virtual IDynamicsProcessorOscAddressBuilder *createBand0ProcessorBuilder() = 0;
    virtual IDynamicsProcessorOscAddressBuilder *createBand2ProcessorBuilder() = 0;
    virtual IDynamicsProcessorOscAddressBuilder *createBand1ProcessorBuilder() = 0;
    virtual IPassbandOscAddressBuilder *createLowerFiltersBuilder() = 0;
    virtual IDynamicsProcessorOscAddressBuilder *createBand3ProcessorBuilder() = 0;
    virtual IPassbandOscAddressBuilder *createUpperFiltersBuilder() = 0;
};

} // namespace OrvennaCore
