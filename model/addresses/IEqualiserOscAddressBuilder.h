#pragma once

#include "model/addresses/IOscAddressBuilder.h"
#include "model/addresses/IPassbandOscAddressBuilder.h"

namespace OrvennaCore {

// Builder of an equaliser: <channel>/eq.
class IEqualiserOscAddressBuilder : public IOscAddressBuilder
{
public:
    // The k-th call (from 0) gives <channel>/eq/band/k.
    virtual IOscAddressBuilder *createNextBandBuilder() = 0;
    virtual IPassbandOscAddressBuilder *createFiltersBuilder() = 0;
};

} // namespace OrvennaCore
