#pragma once

#include <cstdint>

namespace Tervane::Wrexa {

// Capability faces the program finds on a card object by a dynamic cast.
class ISocketGainController
{
public:
    virtual ~ISocketGainController() = default;
    virtual void setSocketGain(uint16_t socket, float gain) = 0;
};

class ISocketPhantomPowerController
{
public:
    virtual ~ISocketPhantomPowerController() = default;
    virtual void setSocketPhantomPower(uint16_t socket, bool on) = 0;
};

class ISocketPadController
{
public:
    virtual ~ISocketPadController() = default;
    virtual void setSocketPad(uint16_t socket, bool on) = 0;
};

} // namespace Tervane::Wrexa
