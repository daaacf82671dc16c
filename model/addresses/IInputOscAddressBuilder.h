#pragma once

#include "model/addresses/IOscAddressBuilder.h"

namespace OrvennaCore {

// Builder of an input block: <channel>/input.
class IInputOscAddressBuilder : public IOscAddressBuilder
{
public:
    // The channel input's audio receiver, <input>/0.
    virtual IOscAddressBuilder *createReceiverBuilder() = 0;
};

} // namespace OrvennaCore
