#pragma once

#include "model/addresses/IOscAddressBuilder.h"

namespace OrvennaCore {

// Builder of an insert point: <channel>/insert/i.
class IInsertOscAddressBuilder : public IOscAddressBuilder
{
public:
    virtual quint8 insertIndex() const = 0;
    // A plain leaf with the same address.
    virtual IOscAddressBuilder *createInsertLeafBuilder() = 0;
};

} // namespace OrvennaCore
