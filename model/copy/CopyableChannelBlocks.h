#pragma once

namespace Orvenna::Core {

class ICopyableInput;
class ICopyableValvix;
class ICopyableInsert;
class ICopyableEqualiser;
class ICopyablePassband;
class ICopyableMultiBandDynamics;
class ICopyableKeyedDynamics;
class ICopyablePanner;

// The copy faces of a channel's blocks, in copy order; any may be null.
struct CopyableChannelBlocks
{
    const ICopyableInput *input = nullptr;
    const ICopyableValvix *valvix = nullptr;
    const ICopyableInsert *preInsert = nullptr;
    const ICopyableInsert *postInsert = nullptr;
    const ICopyableEqualiser *equaliser = nullptr;
    const ICopyablePassband *filters = nullptr;
    const ICopyableMultiBandDynamics *multiBandDynamics = nullptr;
    const ICopyableKeyedDynamics *keyedDynamics = nullptr;
    const ICopyablePanner *panner = nullptr;
};

} // namespace Orvenna::Core
