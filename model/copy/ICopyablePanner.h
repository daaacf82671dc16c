#pragma once

namespace Orvenna::Core {

// What a panner copy reads from its source (another panner or a preset).
class ICopyablePanner
{
public:
    virtual ~ICopyablePanner() = default;
    virtual float balance() const = 0;
    virtual float lcrBlend() const = 0;
    virtual float lrmSendGain() const = 0;
};

} // namespace Orvenna::Core
