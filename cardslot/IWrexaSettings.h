#pragma once

#include <cstdint>
#include <memory>

namespace Tervane::Wrexa {

class IWrexaFirmwareFile;
class WrexaMessage;

// Policy values and firmware images of the host.
class IWrexaSettings
{
public:
    virtual ~IWrexaSettings() = default;

    // Asked before a card stores a port sample rate it reported.
    virtual bool acceptsPortSamplerate(const WrexaMessage &message) const = 0;
    // How often the microcontroller updater repeats a refused boot-loader packet.
    virtual uint8_t resendLimit() const = 0;
    // Not read by the library; hosts answer 0.
    virtual int reservedValue() const = 0;
    virtual bool rackFirmwareExists(int rackFirmwareType) const = 0;
    // Targets: 0 microcontroller, 1 FPGA.
    virtual bool firmwareExists(int cardType, int target) const = 0;
    virtual bool automaticRackUpdate() const = 0;
    virtual bool forceAutoSrc() const = 0;
    virtual bool resendMadiTransmitModes() const = 0;
    virtual bool enforceMadiTransmitMode() const = 0;
    virtual std::shared_ptr<IWrexaFirmwareFile> optocoreFirmwareFile(bool index) const = 0;
    virtual std::shared_ptr<IWrexaFirmwareFile> rackFirmwareFile(int rackFirmwareType) const = 0;
    virtual std::shared_ptr<IWrexaFirmwareFile> firmwareFile(int cardType, int target) const = 0;
};

} // namespace Tervane::Wrexa
