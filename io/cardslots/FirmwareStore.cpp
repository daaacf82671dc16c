/*
 * Maps card and rack types to image names, chooses between a home-folder copy and the built-in
 * resource, and reads the version or date out of the chosen image. The two "available" functions
 * run that whole path from type to value. The acceptance check for microcontroller and FPGA images
 * uses the same search helpers as the readers, so both look at the same place in the image.
 * Nothing is cached: each query reads the file again, and failure shows as 0 or an empty string.
 */
#include "io/cardslots/FirmwareStore.h"

#include "cardslot/IWrexaLogger.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mutex>

// Q_INIT_RESOURCE declares an external function and so must be used outside any namespace.
static void initialiseFirmwareResources()
{
    Q_INIT_RESOURCE(firmware);
}

namespace Orvenna::Core {

namespace {

constexpr qint64 RackHeaderSize = 128;
const QByteArray VersionMarker = QByteArrayLiteral("version");

void ensureResources()
{
    // Registration happens once even when several threads ask for an image at the same time.
    static std::once_flag once;
    std::call_once(once, initialiseFirmwareResources);
}

QByteArray readImage(const QString &path, qint64 limit)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, which the callers treat like an image
    // without a marker.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(limit);
}

// The byte 8 places after the first "version", or -1 when the file ends before it.
int versionBytePosition(const QByteArray &image)
{
    const int marker = image.indexOf(VersionMarker);
    // The marker has 7 characters, so one byte lies between it and the version byte. A marker at
    // 100 gives position 108 and needs an image of at least 109 bytes.
    if (marker < 0 || marker + 8 >= image.size())
        return -1;
    return marker + 8;
}

int versionByteIn(const QByteArray &image)
{
    const int position = versionBytePosition(image);
    // The cast keeps values above 127 positive where char is signed.
    return position < 0 ? 0 : quint8(image.at(position));
}

QString dateIn(const QByteArray &image)
{
    const int slash = image.indexOf('/');
    // The first slash is taken as the one after a four-digit year. A slash at 104 selects bytes
    // 100 to 109 and needs 110 bytes in the image. The text is not checked to be a date here.
    if (slash < 4 || slash - 4 + 10 > image.size())
        return {};
    return QString::fromLatin1(image.mid(slash - 4, 10));
}

bool hasRackHeader(const QByteArray &header)
{
    // Ten bytes are required because the version sits in bytes 8 and 9, right after the terminated
    // marker.
    return header.size() >= 10 && header.startsWith(VersionMarker) && header.at(7) == '\0';
}

void logLine(Tervane::Wrexa::IWrexaLogger *logger, int level, const QString &text)
{
    if (logger && logger->isEnabled(level))
        logger->log(level, 0, text.toStdString());
}

} // namespace

QString cpuFirmwareName(int cardType)
{
    // Types without an image of their own share the general one, so the name is never empty.
    switch (cardType) {
    case 20:
    case 24:
        return QStringLiteral("tervane_wrexa_madi.bin");
    case 29:
        return QStringLiteral("tervane_wrexa_pellion.bin");
    case 30:
        return QStringLiteral("tervane_wrexa_mic.bin");
    case 31:
        return QStringLiteral("tervane_wrexa_dante6496.bin");
    case 32:
        return QStringLiteral("tervane_wrexa_tarnak.bin");
    case 33:
        return QStringLiteral("tervane_wrexa_amm.bin");
    case 34:
        return QStringLiteral("tervane_wrexa_me.bin");
    default:
        return QStringLiteral("tervane_wrexa.bin");
    }
}

QString fpgaFirmwareName(int cardType)
{
    // An unlisted type, such as 28, gets an empty name, which firmwarePath passes on as an empty
    // path.
    switch (cardType) {
    case 20:
    case 24:
        return QStringLiteral("tervane_wrexa_madi_fpga.bit");
    case 21:
        return QStringLiteral("tervane_wrexa_adc_fpga.bit");
    case 22:
        return QStringLiteral("tervane_wrexa_dac_fpga.bit");
    case 23:
        return QStringLiteral("tervane_wrexa_aes_fpga.bit");
    case 25:
        return QStringLiteral("tervane_wrexa_waves_fpga.bit");
    case 26:
        return QStringLiteral("tervane_wrexa_aviom_fpga.bit");
    case 27:
        return QStringLiteral("tervane_wrexa_dante_fpga.bit");
    case 29:
        return QStringLiteral("tervane_wrexa_pellion_fpga.bit");
    case 30:
        return QStringLiteral("tervane_wrexa_mic_fpga.bit");
    case 31:
        return QStringLiteral("tervane_wrexa_dante6496_fpga.bit");
    case 32:
        return QStringLiteral("tervane_wrexa_tarnak_fpga.bit");
    case 33:
        return QStringLiteral("tervane_wrexa_amm_fpga.bit");
    case 34:
        return QStringLiteral("tervane_wrexa_me_fpga.bit");
    default:
        return {};
    }
}

QString rackFirmwareName(int rackType)
{
    switch (rackType) {
    case 0:
        return QStringLiteral("tarnak_rack_juvelt_fw.bin");
    case 1:
        return QStringLiteral("tarnak_rack_yarnic_lcd_fw.bin");
    case 2:
        return QStringLiteral("tarnak_rack_yarnic_fw.bin");
    default:
        return {};
    }
}

bool isAcceptableFirmwareImage(const QString &path, FirmwareImageKind kind)
{
    const QFileInfo info(path);
    // Testing the size first bounds what is read into memory; a file of exactly 8388480 bytes
    // still passes.
    if (!info.isFile() || info.size() > MaximumFirmwareImageSize)
        return false;
    switch (kind) {
    case FirmwareImageKind::Microcontroller:
        return versionBytePosition(readImage(path, MaximumFirmwareImageSize)) >= 0;
    // Parsing turns away ten characters that are no calendar date, such as "2021/02/30".
    case FirmwareImageKind::Fpga:
        return QDate::fromString(dateIn(readImage(path, MaximumFirmwareImageSize)),
                                 QStringLiteral("yyyy/MM/dd"))
            .isValid();
    // A file of exactly 128 bytes is refused, since nothing would follow the header.
    case FirmwareImageKind::Rack:
        return hasRackHeader(readImage(path, RackHeaderSize)) && info.size() > RackHeaderSize;
    }
    return false;
}

QString firmwarePath(const QString &name, FirmwareImageKind kind, Tervane::Wrexa::IWrexaLogger *logger)
{
    if (name.isEmpty())
        return {};
    ensureResources();
    const QString homeImage = QDir::homePath() + QStringLiteral("/.firmware/") + name;
    // A missing home copy is passed over without a log line; a refused one is logged and the
    // resource path is returned instead.
    if (QFileInfo::exists(homeImage)) {
        if (isAcceptableFirmwareImage(homeImage, kind)) {
            logLine(logger, 2, QStringLiteral("Using firmware image from the home folder: ") + homeImage);
            return homeImage;
        }
        logLine(logger, 3, QStringLiteral("Ignoring firmware image that is not a valid image: ") + homeImage);
    }
    return QStringLiteral(":/firmware/") + name;
}

int cpuImageVersion(const QString &path)
{
    return versionByteIn(readImage(path, MaximumFirmwareImageSize));
}

int rackImageVersion(const QString &path)
{
    // A missing file has size 0 and leaves here too.
    if (QFileInfo(path).size() <= RackHeaderSize)
        return 0;
    const QByteArray header = readImage(path, RackHeaderSize);
    if (header.size() < 10)
        return 0;
    // Bytes 1 and 44 give 1 * 256 + 44 = 300.
    return quint8(header.at(8)) * 256 + quint8(header.at(9));
}

QString fpgaImageDate(const QString &path)
{
    return dateIn(readImage(path, MaximumFirmwareImageSize));
}

quint8 availableCpuFirmwareVersion(int cardType)
{
    // The version is a single byte, so narrowing loses nothing.
    return quint8(
        cpuImageVersion(firmwarePath(cpuFirmwareName(cardType), FirmwareImageKind::Microcontroller)));
}

QString availableFpgaFirmwareDate(int cardType)
{
    const QString path = firmwarePath(fpgaFirmwareName(cardType), FirmwareImageKind::Fpga);
    return path.isEmpty() ? QString() : fpgaImageDate(path);
}

} // namespace Orvenna::Core
