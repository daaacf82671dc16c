#include "tests/cardslot/WrexaTestDoubles.h"

#include "cardslot/DefaultWrexaLogger.h"
#include "cardslot/WrexaLogLine.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

using Orvenna::Core::WrexaLogLine;
using namespace WrexaTest;

TEST(WrexaLogLine, InsertersFormatEachValue)
{
    auto logger = std::make_shared<RecordingLogger>();
    {
        WrexaLogLine line(logger, 2, 0x101);
        line << "text " << std::string("string ") << uint8_t(48) << ' ' << true << ' ' << -5 << ' '
             << uint16_t(65535) << ' ' << uint32_t(96000) << ' ' << uint64_t(1) << 40 << ' '
             << WrexaLogLine::Ipv4Address{0xC0A80001} << ' ' << std::vector<uint8_t>{1, 255} << 3.14159f
             << ' ' << 12.345f << ' ' << 123.45f;
    }
    ASSERT_EQ(logger->entries.size(), 1u);
    EXPECT_EQ(logger->entries[0].slotNumber, 1) << "the low byte of the slot number";
    EXPECT_EQ(logger->entries[0].level, 2);
    EXPECT_EQ(logger->entries[0].text,
              "text string 48 true -5 65535 96000 140 192.168.0.1 1 255 3.1 12.3 123");
}

TEST(WrexaLogLine, DisabledOrEmptyLinesAreNotWritten)
{
    auto logger = std::make_shared<RecordingLogger>();
    logger->lowestEnabledLevel = 3;
    {
        WrexaLogLine disabled(logger, 2, 1);
        disabled << "never";
        EXPECT_FALSE(disabled.isEnabled());
        WrexaLogLine empty(logger, 3, 1);
    }
    EXPECT_TRUE(logger->entries.empty());
    EXPECT_EQ(logger->enabledQueries, 2) << "one question per line";
}

TEST(DefaultWrexaLogger, WritesWarningsAndErrorsOnly)
{
    auto logger = std::make_shared<Tervane::Wrexa::DefaultWrexaLogger>();
    std::ostringstream logStream, errorStream;
    auto *oldLog = std::clog.rdbuf(logStream.rdbuf());
    auto *oldError = std::cerr.rdbuf(errorStream.rdbuf());
    for (int level = 0; level <= 4; ++level)
        WrexaLogLine(logger, level, 1) << "level " << level;
    std::clog.rdbuf(oldLog);
    std::cerr.rdbuf(oldError);
    EXPECT_EQ(logStream.str(), "WREXA 1 WARNING: level 3\n");
    EXPECT_EQ(errorStream.str(), "WREXA 1 ERROR:   level 4\n");
}
