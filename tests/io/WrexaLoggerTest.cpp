/*
 * Checks that the logger filters lines by the logging level held in the settings and passes the
 * rest to Qt's message handling behind a "WREXA <n>" prefix. For the length of each test a message
 * handler collects type and text in a file-wide vector, because Qt takes a plain function that
 * cannot carry a fixture. The tests change the level while the logger already exists, so it has to
 * take the current value and not one remembered from its construction.
 */
#include "io/cardslots/WrexaLogger.h"

#include "tests/io/CardSlotTestSupport.h"

#include "cardslot/WrexaLogLine.h"

#include <gtest/gtest.h>

#include <QtGlobal>

namespace {

struct CapturedMessage
{
    QtMsgType type;
    QString text;
};

std::vector<CapturedMessage> captured;

void capture(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    captured.push_back({type, text});
}

class WrexaLoggerTest : public testing::Test
{
protected:
    // The previous handler is the last member, so environment and logger are built before
    // capturing starts, and the destructor restores the old handler before they go. Clearing drops
    // what an earlier test left in the shared vector.
    WrexaLoggerTest() : m_previous(qInstallMessageHandler(capture)) { captured.clear(); }
    ~WrexaLoggerTest() override { qInstallMessageHandler(m_previous); }

    CardSlotEnvironment environment;
    std::shared_ptr<Orvenna::Core::WrexaLogger> logger =
        std::make_shared<Orvenna::Core::WrexaLogger>(environment.settings);

private:
    QtMessageHandler m_previous;
};

TEST_F(WrexaLoggerTest, LevelsAreGatedByTheLoggingLevelOfTheSettings)
{
    struct Case
    {
        int settingsLevel;
        bool level1;
        bool level2;
    };
    // At settings level 1, level 1 is off and level 2 is on. Levels 3 and 4 pass in all three
    // cases and level 0 in none.
    for (const Case &c : {Case{0, true, true}, Case{1, false, true}, Case{2, false, false}}) {
        environment.settings->setCardSlotLoggingLevel(c.settingsLevel);
        EXPECT_FALSE(logger->isEnabled(0)) << c.settingsLevel;
        EXPECT_EQ(logger->isEnabled(1), c.level1) << c.settingsLevel;
        EXPECT_EQ(logger->isEnabled(2), c.level2) << c.settingsLevel;
        EXPECT_TRUE(logger->isEnabled(3)) << c.settingsLevel;
        EXPECT_TRUE(logger->isEnabled(4)) << c.settingsLevel;
    }
}

TEST_F(WrexaLoggerTest, LevelOneDropsDetailLinesAndWritesProgressLines)
{
    environment.settings->setCardSlotLoggingLevel(1);
    Orvenna::Core::WrexaLogLine(logger, 1, 1) << "detail";
    Orvenna::Core::WrexaLogLine(logger, 2, 1) << "progress";
    Orvenna::Core::WrexaLogLine(logger, 0, 1) << "trace";
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].text, QStringLiteral("WREXA 1 progress"));
}

TEST_F(WrexaLoggerTest, LevelTwoKeepsOnlyWarningsAndErrors)
{
    environment.settings->setCardSlotLoggingLevel(2);
    Orvenna::Core::WrexaLogLine(logger, 1, 2) << "detail";
    Orvenna::Core::WrexaLogLine(logger, 2, 2) << "progress";
    Orvenna::Core::WrexaLogLine(logger, 3, 2) << "warning";
    Orvenna::Core::WrexaLogLine(logger, 4, 2) << "error";
    ASSERT_EQ(captured.size(), 2u);
    EXPECT_EQ(captured[0].type, QtWarningMsg);
    EXPECT_EQ(captured[0].text, QStringLiteral("WREXA 2 warning"));
    EXPECT_EQ(captured[1].type, QtCriticalMsg);
}

TEST_F(WrexaLoggerTest, CriticalLineCarriesThePrefixAndText)
{
    logger->log(4, 1, "t");
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].type, QtCriticalMsg);
    EXPECT_EQ(captured[0].text, QStringLiteral("WREXA 1 t"));
}

TEST_F(WrexaLoggerTest, LevelsOutsideTheRangeAreDropped)
{
    logger->log(5, 1, "five");
    logger->log(-1, 1, "negative");
    EXPECT_TRUE(captured.empty());
}

TEST_F(WrexaLoggerTest, LogLineWritesSmallNumbersAsDecimalAndEmptyLinesNot)
{
    // A uint8_t is a character type to C++ streams, where 48 would print as the character "0". The
    // line has to read 48.
    Orvenna::Core::WrexaLogLine(logger, 2, 1) << uint8_t(48);
    {
        // The inner block ends this line object before the checks; nothing was streamed into it,
        // so it must add no message.
        Orvenna::Core::WrexaLogLine empty(logger, 2, 1);
    }
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].text, QStringLiteral("WREXA 1 48"));
    EXPECT_EQ(captured[0].type, QtDebugMsg);
}

} // namespace
