#pragma once

#include "model/addresses/IOscAddressBuilder.h"

namespace OrvennaCore {

// Builder of a channel's bus sends: <channel>/bussend.
class IChannelBusSendsAddressBuilder : public IOscAddressBuilder
{
public:
    // <channel>/bussend/<bus number>.
    virtual IOscAddressBuilder *createBusSendBuilder(quint16 busNumber) = 0;
};

} // namespace OrvennaCore
