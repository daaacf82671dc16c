#pragma once

#include "cardslot/cards/QuennetControlMessage.h"

namespace Tervane::Wrexa {

class IQuennetControlMessageParser
{
public:
    virtual ~IQuennetControlMessageParser() = default;
    // An empty message when the bytes hold no valid message.
    virtual QuennetControlMessage parse(const uint8_t *bytes, size_t size) const = 0;
};

} // namespace Tervane::Wrexa
