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
    ICopyableInput *input = nullptr;
    ICopyableValvix *valvix = nullptr;
    ICopyableInsert *preInsert = nullptr;
    ICopyableInsert *postInsert = nullptr;
    ICopyableEqualiser *equaliser = nullptr;
    ICopyablePassband *filters = nullptr;
    ICopyableMultiBandDynamics *multiBandDynamics = nullptr;
    ICopyableKeyedDynamics *keyedDynamics = nullptr;
    ICopyablePanner *panner = nullptr;
};

} // namespace Orvenna::Core
