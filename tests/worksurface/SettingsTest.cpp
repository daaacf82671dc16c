/*
 * Checks what Settings derives from the console mode and the home folder, and that Logger follows
 * the debug switch of the Settings it shares.
 */
#include "worksurface/Settings.h"
#include "tests/worksurface/LogCapture.h"
#include "worksurface/Logger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace Orvenna::Worksurface;

TEST(Settings, ShapeAndPortsFollowTheConsoleModel)
{
    struct Case
    {
        uint8_t mode;
        int sections;
        int master;
        std::vector<QString> ports;
    };
    // The unlisted mode 3 behaves like Unknown: no sections, no ports, and 255 for no master.
    // Otherwise the master is the last section, count - 1.
    const std::vector<Case> cases = {
        {Settings::Unknown, 0, 255, {"", "", "", ""}},
        {3, 0, 255, {"", "", "", ""}},
        {Settings::Zorlo, 2, 1, {"/dev/ttymxc1", "/dev/ttymxc2", "", ""}},
        {Settings::Qesk, 3, 2, {"/dev/ttymxc0", "/dev/ttymxc1", "/dev/ttymxc2", "/dev/ttymxc0"}},
    };
    for (const auto &c : cases) {
        Settings settings;
        settings.setMode(c.mode);
        EXPECT_EQ(settings.sectionCount(), c.sections) << int(c.mode);
        EXPECT_EQ(settings.masterSectionIndex(), c.master);
        // The fourth column asks for section 7, beyond both models: Zorlo gives an empty name,
        // Qesk falls back to its first port.
        for (size_t i = 0; i < c.ports.size(); ++i)
            EXPECT_EQ(settings.serialPortName(uint8_t(i == 3 ? 7 : i)), c.ports[i])
                << int(c.mode) << " " << i;
        EXPECT_EQ(settings.stripCount(), 10);
        EXPECT_EQ(settings.sideRotaryCount(), 6);
        EXPECT_EQ(settings.masterStripCount(), 1);
        EXPECT_EQ(settings.updateRetryCount(), 5);
    }
}

TEST(Settings, FirmwareInTheHomeFolderIsFoundElseNone)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    Settings settings;
    // The same object is asked again after the file appears, so a first empty answer must not be
    // kept. The file may be empty; being there is enough.
    EXPECT_TRUE(settings.firmwarePath().isEmpty());
    QDir(home.path()).mkpath(".firmware");
    QFile file(home.path() + "/.firmware/worksurface.bin");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(settings.firmwarePath(), home.path() + "/.firmware/worksurface.bin");
    qputenv("HOME", oldHome);
}

TEST(Logger, DebugFollowsTheSwitch)
{
    auto settings = std::make_shared<Settings>();
    Logger logger(settings);
    LogCapture log;
    settings->setDebugEnabled(false);
    logger.debug("hidden");
    logger.info("info");
    logger.warning("warning");
    logger.critical("critical");
    // The logger was built before either change, so it has to read the switch at each debug()
    // call.
    settings->setDebugEnabled(true);
    logger.debug("shown");
    EXPECT_EQ(log.lines, QStringList({"info", "warning", "critical", "shown"}));
}
