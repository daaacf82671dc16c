#pragma once

#include <QString>

namespace OrvennaCore {

// Hands out the OSC-style address of one entity of the console tree.
class IOscAddressBuilder
{
public:
    virtual ~IOscAddressBuilder() = default;
    // Address number of the channel that owns the entity.
    virtual quint16 number() const = 0;
    virtual QString address() const = 0;
};

} // namespace OrvennaCore
