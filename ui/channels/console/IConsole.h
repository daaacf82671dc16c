#pragma once

namespace UserInterface {
class ChannelBank;
class IConsoleBanks;
} // namespace UserInterface

namespace Orvenna::UI {

// The console root as the assigner and the plug-in layout controller use it.
class IConsole
{
public:
    virtual ~IConsole() = default;

    virtual UserInterface::IConsoleBanks *banks() const = 0;
    // Null when no bank is the master bank.
    virtual UserInterface::ChannelBank *masterBank() const = 0;
};

} // namespace Orvenna::UI
