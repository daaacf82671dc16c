#pragma once

#include <QString>

namespace OrvennaCore {

// Addresses of one graphic equaliser: /graphiceq/g.
class IGraphicsEqualiserOscAddressBuilder
{
public:
    virtual ~IGraphicsEqualiserOscAddressBuilder() = default;
    virtual quint16 number() const = 0;
    virtual QString address() const = 0;
    virtual QString sourceAddress() const = 0;
    virtual QString signalAddress() const = 0;
};

} // namespace OrvennaCore
