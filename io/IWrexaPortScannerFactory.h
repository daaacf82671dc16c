#pragma once

#include <memory>

namespace Orvenna::Core {

class IWrexaPortScanner;

// Hands out the two card-slot scanners the card-slot controller made in its start.
class IWrexaPortScannerFactory
{
public:
    virtual ~IWrexaPortScannerFactory() = default;
    // Slot index 0 or 1; null before the controller has started.
    virtual std::shared_ptr<IWrexaPortScanner> portScanner(int slotIndex) const = 0;
};

} // namespace Orvenna::Core
