#pragma once

#include "model/addresses/IGraphicsEqualiserOscAddressBuilder.h"

namespace OrvennaCore {

// Top builder of the graphic equalisers: /graphiceq.
class IGraphicsEqualiserModelOscAddressBuilder
{
public:
    virtual ~IGraphicsEqualiserModelOscAddressBuilder() = default;
    virtual QString address() const = 0;
    virtual IGraphicsEqualiserOscAddressBuilder *createGraphicEqualiserBuilder(quint16 number) = 0;
};

} // namespace OrvennaCore
