#pragma once

#include "IPort.h"

namespace Orvenna::Core {

class IWrexaCardState;
class WrexaPortSignals;

// The port of a card slot.
class IWrexaPort : public IPort
{
public:
    static constexpr int AutomixerDeviceType = 14;

    virtual int deviceType() const = 0;
    // 0 is the first card slot, any other value the second.
    virtual int slotIndex() const = 0;
    // Owned by the port; null while the port has no card object.
    virtual IWrexaCardState *card() const = 0;
    virtual WrexaPortSignals *portSignals() const = 0;
};

} // namespace Orvenna::Core
