#pragma once

namespace Orvenna::Core {

// The values an insert copies from another insert or a preset.
class ICopyableInsert
{
public:
    virtual ~ICopyableInsert() = default;
    virtual bool enabled() const = 0;
    virtual float sendTrim() const = 0;
    virtual float returnTrim() const = 0;
};

} // namespace Orvenna::Core
