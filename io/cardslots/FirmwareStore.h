#pragma once

#include <QString>

namespace Tervane::Wrexa {
class IWrexaLogger;
}

namespace Orvenna::Core {

// What a firmware image file holds, as far as the program reads it.
enum class FirmwareImageKind
{
    Microcontroller,
    Fpga,
    Rack,
};

// The largest image the updaters accept: 65535 packets of 128 bytes.
constexpr qint64 MaximumFirmwareImageSize = 65535 * 128;

QString cpuFirmwareName(int cardType);
QString fpgaFirmwareName(int cardType);
QString rackFirmwareName(int rackType);

// The image of that name: the home folder's ".firmware" copy when it is an acceptable image of its
// kind, else the resource one. Empty for an empty name. The logger, when given, is told of every
// home-folder image used (level 2) and refused (level 3).
QString firmwarePath(const QString &name, FirmwareImageKind kind,
                     Tervane::Wrexa::IWrexaLogger *logger = nullptr);

// A regular file of at most MaximumFirmwareImageSize bytes carrying the format marker of its kind.
bool isAcceptableFirmwareImage(const QString &path, FirmwareImageKind kind);

// 0 when the file is missing, unreadable or has no version byte inside it.
int cpuImageVersion(const QString &path);
// Header bytes 8 and 9, unsigned, high byte first; 0 unless the file is longer than its 128-byte header.
int rackImageVersion(const QString &path);
// The "yyyy/MM/dd" text of an FPGA image; empty when there is none inside the file.
QString fpgaImageDate(const QString &path);

quint8 availableCpuFirmwareVersion(int cardType);
QString availableFpgaFirmwareDate(int cardType);

} // namespace Orvenna::Core
