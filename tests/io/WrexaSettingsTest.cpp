/*
 * Tests where firmware images come from and how their versions are read. An image is taken from an
 * override if one was added, else from the .firmware folder in the home directory if the file
 * there is valid, else from the resources shipped with the program. Microcontroller and rack
 * images carry a number after a "version" marker, FPGA images a date as text. The tests write
 * small images into the home folder of the environment and tell the sources apart by version, date
 * or size.
 */
#include "io/cardslots/WrexaSettings.h"
#include "io/cardslots/CardUpgradeContext.h"
#include "io/cardslots/FirmwareStore.h"

#include "tests/io/CardSlotTestSupport.h"

#include "cardslot/IWrexaFirmwareFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Orvenna::Core;

namespace {

constexpr int Madi = 20;
constexpr int Mic = 30;
constexpr int Klang = 36;

// The smallest layout the tests accept as a microcontroller image: the marker, a zero byte and
// then one byte with the version.
QByteArray cpuImage(quint8 version)
{
    return QByteArrayLiteral("home image version") + QByteArray(1, '\0') + QByteArray(1, char(version)) +
           QByteArray(32, 'x');
}

// The version stands in bytes 8 and 9, high byte first, right after the marker and its zero byte.
// The header is filled up to 128 bytes and the image data follows, so a data size of 0 gives a
// header with nothing behind it.
QByteArray rackImage(quint8 high, quint8 low, int dataSize)
{
    QByteArray header = QByteArrayLiteral("version") + QByteArray(1, '\0');
    header.append(char(high)).append(char(low));
    header.append(QByteArray(128 - header.size(), '\0'));
    return header + QByteArray(dataSize, 'd');
}

class WrexaSettingsTest : public testing::Test
{
protected:
    // Creates missing folders first, since opening a file for writing does not. The file closes
    // when the function returns, so its bytes are written out before a caller reads them.
    QString writeFile(const QString &relative, const QByteArray &bytes)
    {
        const QString path = environment.home() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString writeHomeImage(const QString &name, const QByteArray &bytes)
    {
        return writeFile(QStringLiteral(".firmware/") + name, bytes);
    }

    CardSlotEnvironment environment;
    std::shared_ptr<RecordingWrexaLogger> logger = std::make_shared<RecordingWrexaLogger>();
    std::shared_ptr<WrexaSettings> settings = std::make_shared<WrexaSettings>(environment.settings, logger);
};

TEST_F(WrexaSettingsTest, ShippedImagesCarryTheirVersionsAndDates)
{
    EXPECT_EQ(availableCpuFirmwareVersion(Madi), 12);
    EXPECT_EQ(availableFpgaFirmwareDate(Madi), QStringLiteral("2025/03/14"));
    EXPECT_EQ(availableFpgaFirmwareDate(Klang), QString());
    const auto file = settings->firmwareFile(Madi, 1);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->versionText(), "2025/03/14");
    // An FPGA image has only its date, so its numeric version is 0.
    EXPECT_EQ(file->firmwareVersion(), 0);
}

TEST_F(WrexaSettingsTest, EveryNamedImageIsShipped)
{
    for (int cardType = 20; cardType <= 37; ++cardType) {
        EXPECT_TRUE(settings->firmwareExists(cardType, 0)) << cardType;
        // An FPGA image must exist exactly for those card types that have a name for one. Klang is
        // a type without such a name.
        EXPECT_EQ(settings->firmwareExists(cardType, 1), !fpgaFirmwareName(cardType).isEmpty()) << cardType;
    }
    for (int rackType = 0; rackType <= 2; ++rackType)
        EXPECT_TRUE(settings->rackFirmwareExists(rackType)) << rackType;
}

TEST_F(WrexaSettingsTest, EmptyImageNameMeansNoImage)
{
    EXPECT_FALSE(settings->firmwareExists(Klang, 1));
    EXPECT_FALSE(settings->firmwareFile(Klang, 1));
    EXPECT_FALSE(settings->rackFirmwareExists(3));
    EXPECT_FALSE(settings->rackFirmwareFile(3));
}

TEST_F(WrexaSettingsTest, HomeFolderImageReplacesTheMicrocontrollerImageOnly)
{
    const QString path = writeHomeImage(QStringLiteral("tervane_wrexa_madi.bin"), cpuImage(40));
    const auto cpu = settings->firmwareFile(Madi, 0);
    ASSERT_TRUE(cpu);
    // Version 40 marks the home image, where the shipped one has 12. The FPGA image of the same
    // card must still be the shipped one.
    EXPECT_EQ(cpu->firmwareVersion(), 40);
    EXPECT_EQ(cpu->size(), QFileInfo(path).size());
    EXPECT_EQ(settings->firmwareFile(Madi, 1)->versionText(), "2025/03/14");
    EXPECT_TRUE(logger->has(2, ("Using firmware image from the home folder: " + path).toStdString()));
}

TEST_F(WrexaSettingsTest, MalformedHomeFolderImagesAreRefusedWithALine)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    // Each entry fails in its own way: no marker, a marker with no version byte after it, no date,
    // a date without a four-digit year, a rack header without data, and a rack file of 206 bytes
    // without the marker.
    const Case cases[] = {
        {"tervane_wrexa_madi.bin", QByteArrayLiteral("no marker at all")},
        {"tervane_wrexa_mic.bin", QByteArrayLiteral("ends at version")},
        {"tervane_wrexa_madi_fpga.bit", QByteArrayLiteral("no date here")},
        {"tervane_wrexa_mic_fpga.bit", QByteArrayLiteral("x 99/99/99 y")},
        {"tarnak_rack_juvelt_fw.bin", rackImage(1, 2, 0)},
        {"tarnak_rack_yarnic_fw.bin", QByteArrayLiteral("header") + QByteArray(200, 'x')},
    };
    for (const Case &c : cases) {
        const QString path = writeHomeImage(QString::fromLatin1(c.name), c.bytes);
        // The prefix has to be looked at first: rack images end in .bin too and would otherwise be
        // checked as microcontroller images.
        const FirmwareImageKind kind = QString::fromLatin1(c.name).startsWith(QLatin1String("tarnak"))
                                           ? FirmwareImageKind::Rack
                                       : QString::fromLatin1(c.name).endsWith(QLatin1String(".bit"))
                                           ? FirmwareImageKind::Fpga
                                           : FirmwareImageKind::Microcontroller;
        EXPECT_EQ(firmwarePath(QString::fromLatin1(c.name), kind, logger.get()),
                  QStringLiteral(":/firmware/") + QString::fromLatin1(c.name))
            << c.name;
        EXPECT_TRUE(
            logger->has(3, ("Ignoring firmware image that is not a valid image: " + path).toStdString()))
            << c.name;
    }
    EXPECT_EQ(settings->firmwareFile(Madi, 0)->firmwareVersion(), 12);
}

TEST_F(WrexaSettingsTest, HomeFolderEntryThatIsNoRegularFileIsRefused)
{
    // Creates a folder that bears the image's name, so the path exists but cannot be read as a
    // file.
    QDir().mkpath(environment.home() + QStringLiteral("/.firmware/tervane_wrexa_madi.bin"));
    EXPECT_EQ(settings->firmwareFile(Madi, 0)->firmwareVersion(), 12);
}

TEST_F(WrexaSettingsTest, OversizedHomeFolderImageIsRefused)
{
    // The start is a valid image with version 40, so only the size can be the reason for refusal.
    // With the padding the file is 52 bytes over the limit.
    QByteArray bytes = cpuImage(40);
    bytes.append(QByteArray(int(MaximumFirmwareImageSize), 'x'));
    writeHomeImage(QStringLiteral("tervane_wrexa_madi.bin"), bytes);
    EXPECT_EQ(settings->firmwareFile(Madi, 0)->firmwareVersion(), 12);
}

TEST_F(WrexaSettingsTest, RackImageSkipsItsHeaderAndReadsTheVersionUnsigned)
{
    const auto shipped = settings->rackFirmwareFile(0);
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->firmwareVersion(), 771);
    // Size and position leave out the 128 byte header: the first read returns the first data byte
    // and moves the position to 1.
    EXPECT_EQ(shipped->size(),
              QFileInfo(QStringLiteral(":/firmware/tarnak_rack_juvelt_fw.bin")).size() - 128);
    char first = 0;
    EXPECT_EQ(shipped->read(&first, 1), 1);
    EXPECT_EQ(first, char(1));
    EXPECT_EQ(shipped->position(), 1);

    // 0x90 is 144, so the version is 1 * 256 + 144 = 400. Read as a signed byte it would be -112
    // and give 144. The shipped 771 is 3 * 256 + 3.
    writeHomeImage(QStringLiteral("tarnak_rack_yarnic_fw.bin"), rackImage(1, 0x90, 16));
    EXPECT_EQ(settings->rackFirmwareFile(2)->firmwareVersion(), 400);
}

TEST_F(WrexaSettingsTest, ShortFilesGiveNoVersionOrDate)
{
    // The header is complete and names 3 and 3, but without data behind it the version counts as
    // 0.
    const QString rack = writeFile(QStringLiteral("rack.bin"), rackImage(3, 3, 0));
    EXPECT_EQ(rackImageVersion(rack), 0);
    // The literal includes the zero byte after the marker, so only the version byte itself is
    // missing.
    const QString late = writeFile(QStringLiteral("late.bin"), QByteArrayLiteral("abc version\0"));
    EXPECT_EQ(cpuImageVersion(late), 0);
    const QString date = writeFile(QStringLiteral("date.bit"), QByteArrayLiteral("2025/03"));
    EXPECT_EQ(fpgaImageDate(date), QString());
    EXPECT_EQ(cpuImageVersion(environment.home() + QStringLiteral("/missing.bin")), 0);
}

TEST_F(WrexaSettingsTest, OverrideIsTakenOnceAndRemoved)
{
    const QString path = writeFile(QStringLiteral("chosen.bin"), cpuImage(77));
    // One override is held for each card type and image. A second is refused even with the same
    // path, and the first stays until it is removed.
    EXPECT_TRUE(settings->addFirmwareOverride(Mic, 0, path));
    EXPECT_FALSE(settings->addFirmwareOverride(Mic, 0, path));
    EXPECT_EQ(settings->firmwareFile(Mic, 0)->firmwareVersion(), 77);
    settings->removeFirmwareOverride(Mic, 0);
    EXPECT_EQ(settings->firmwareFile(Mic, 0)->firmwareVersion(), 11);
}

TEST_F(WrexaSettingsTest, FpgaOverrideOpensTheChosenFileButReportsTheStoreDate)
{
    // The date in the chosen file differs from the shipped one on purpose. The size proves that
    // the chosen file was opened, while the version text still comes from the store.
    const QString path = writeFile(QStringLiteral("chosen.bit"), QByteArrayLiteral("image 2030/01/02 body"));
    ASSERT_TRUE(settings->addFirmwareOverride(Madi, 1, path));
    const auto file = settings->firmwareFile(Madi, 1);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), QFileInfo(path).size());
    EXPECT_EQ(file->versionText(), "2025/03/14");
}

TEST_F(WrexaSettingsTest, OverrideWithoutAcceptableFileIsRefused)
{
    EXPECT_FALSE(settings->addFirmwareOverride(Mic, 0, environment.home() + QStringLiteral("/missing.bin")));
    const QString path = writeFile(QStringLiteral("plain.bin"), QByteArrayLiteral("not an image"));
    EXPECT_FALSE(settings->addFirmwareOverride(Mic, 0, path));
    EXPECT_TRUE(logger->has(3, ("Ignoring firmware image that is not a valid image: " + path).toStdString()));
}

TEST_F(WrexaSettingsTest, ContextRemovesOnlyTheOverrideItAdded)
{
    const QString first = writeFile(QStringLiteral("first.bin"), cpuImage(70));
    const QString second = writeFile(QStringLiteral("second.bin"), cpuImage(71));
    // Held by pointer so that the test can end it at a chosen moment. The second context fails to
    // add its override, and its destructor must leave the first in place: version 70 is still
    // served after the block, and 11 only after the owner is gone.
    auto owner = std::make_unique<CardUpgradeContext>(settings, Mic, 0, first);
    EXPECT_TRUE(owner->isActive());
    {
        CardUpgradeContext refused(settings, Mic, 0, second);
        EXPECT_FALSE(refused.isActive());
    }
    EXPECT_EQ(settings->firmwareFile(Mic, 0)->firmwareVersion(), 70);
    owner.reset();
    EXPECT_EQ(settings->firmwareFile(Mic, 0)->firmwareVersion(), 11);
}

TEST_F(WrexaSettingsTest, FixedAnswersAndRackAutoUpdate)
{
    EXPECT_EQ(settings->resendLimit(), 5);
    EXPECT_EQ(settings->reservedValue(), 0);
    EXPECT_TRUE(settings->forceAutoSrc());
    EXPECT_TRUE(settings->resendMadiTransmitModes());
    EXPECT_FALSE(settings->enforceMadiTransmitMode());
    EXPECT_FALSE(settings->optocoreFirmwareFile(false));
    EXPECT_TRUE(settings->automaticRackUpdate());
    // The rack update flag follows the settings at the time of the call, unlike the fixed answers
    // above.
    environment.settings->setRackAutoUpdate(false);
    EXPECT_FALSE(settings->automaticRackUpdate());
}

} // namespace
