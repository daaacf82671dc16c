#pragma once

namespace Orvenna::Core {

// The output block takes part in no copy and no preset.
class ICopyableOutput
{
public:
    virtual ~ICopyableOutput() = default;
};

} // namespace Orvenna::Core
