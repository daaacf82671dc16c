#pragma once

#include <cstdint>
#include <string>

namespace Tervane::Wrexa {

// One open firmware image, read from the front.
class IWrexaFirmwareFile
{
public:
    virtual ~IWrexaFirmwareFile() = default;

    virtual int firmwareVersion() const = 0;
    // Compared with the FPGA date text of the card; empty when the image has none.
    virtual std::string versionText() const = 0;
    virtual int64_t size() const = 0;
    virtual int64_t position() const = 0;
    virtual bool atEnd() const = 0;
    virtual int64_t read(char *buffer, int64_t max) = 0;
};

} // namespace Tervane::Wrexa
