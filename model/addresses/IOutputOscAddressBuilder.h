#pragma once

#include "model/addresses/IOscAddressBuilder.h"

namespace OrvennaCore {

// Builder of an output block: <channel>/output.
class IOutputOscAddressBuilder : public IOscAddressBuilder
{
public:
    ~IOutputOscAddressBuilder() override = default;
};

} // namespace OrvennaCore
