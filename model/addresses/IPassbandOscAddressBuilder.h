#pragma once

#include "model/addresses/IOscAddressBuilder.h"

namespace OrvennaCore {

// Builder of a filter pair; its own address is empty.
class IPassbandOscAddressBuilder : public IOscAddressBuilder
{
public:
    virtual IOscAddressBuilder *createFirstFilterBuilder() = 0;
    virtual IOscAddressBuilder *createSecondFilterBuilder() = 0;
};

} // namespace OrvennaCore
