#pragma once

#include "model/addresses/IOscAddressBuilder.h"

namespace OrvennaCore {

// Builder of a dynamics processor: <channel>/dynamics/band/k.
class IDynamicsProcessorOscAddressBuilder : public IOscAddressBuilder
{
public:
    virtual quint16 bandIndex() const = 0;
};

} // namespace OrvennaCore
