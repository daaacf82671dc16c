#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Tervane::Wrexa {

class IWrexaCardUpdateListener;

// One card slot as the host drives it.
class IWrexaSlot
{
public:
    virtual ~IWrexaSlot() = default;

    // A card object exists, the card type is known and no update runs.
    virtual bool isReadyForUpdate() const = 0;
    virtual void disconnectCard() = 0;
    virtual void restartCard() = 0;
    virtual void sendEcho(const uint8_t *data, size_t size) = 0;
    virtual void setHostEngineType(int type) = 0;
    virtual void requestHostEngineType() = 0;
    virtual void suppressCardTimeout(bool suppress) = 0;
    // Whether the host's image for target differs from what the card runs.
    virtual bool isUpdateAvailable(int target) const = 0;
    // The update listener gets the update's callbacks in place of the slot listener.
    virtual bool startUpdate(std::shared_ptr<IWrexaCardUpdateListener> updateListener, int target) = 0;
    // Targets: 0 microcontroller, 1 FPGA.
    virtual bool startUpdate(int target) = 0;
};

// The slot as the library's interface drives it.
class ILibraryWrexaSlot : public IWrexaSlot
{
public:
    // One processing pass; not to be called from inside the slot's own callbacks.
    virtual void process() = 0;
};

} // namespace Tervane::Wrexa
