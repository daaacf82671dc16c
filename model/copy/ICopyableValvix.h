#pragma once

namespace Orvenna::Core {

// The values a Valvix block copies from another block or a preset.
class ICopyableValvix
{
public:
    virtual ~ICopyableValvix() = default;
    virtual bool enabled() const = 0;
    virtual int bias() const = 0;
    virtual float drive() const = 0;
};

} // namespace Orvenna::Core
