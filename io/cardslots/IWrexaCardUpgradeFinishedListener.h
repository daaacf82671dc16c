#pragma once

namespace Orvenna::Core {

class WrexaCardUpgrader;

// Told when an upgrader's work has ended; the upgrader names itself so that only it is released.
class IWrexaCardUpgradeFinishedListener
{
public:
    virtual ~IWrexaCardUpgradeFinishedListener() = default;

    virtual void cardUpgradeFinished(int slotIndex, const WrexaCardUpgrader *upgrader) = 0;
};

} // namespace Orvenna::Core
