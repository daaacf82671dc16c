/*
 * Runs one parameterised test over a table of command lines. Each case builds the options from a
 * program path and its own arguments and compares all four flags, so a flag set by the wrong
 * argument fails just like one that was missed.
 */
#include "app/DependencyResolverOptions.h"

#include <gmock/gmock.h>

namespace {

struct OptionCase
{
    const char *name;
    QStringList arguments;
    // The table fills these four by position, so swapping two of them still compiles and silently
    // changes what a case expects.
    bool warmBoot;
    bool useOldLocalIo;
    bool oscLoggingEnabled;
    bool engineLoggingEnabled;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const OptionCase &c, std::ostream *out)
{
    *out << c.name;
}

class DependencyResolverOptionsTest : public testing::TestWithParam<OptionCase>
{
};

TEST_P(DependencyResolverOptionsTest, ReadsOnlyTheLongFlagsAndIgnoresTheRest)
{
    const OptionCase &expected = GetParam();
    // The path takes the place of argv[0]; the case without arguments passes a list of just this
    // one entry.
    const UserInterface::DependencyResolverOptions options(QStringList{"/usr/bin/pelmora"} +
                                                           expected.arguments);
    EXPECT_EQ(options.warmBoot(), expected.warmBoot);
    EXPECT_EQ(options.useOldLocalIo(), expected.useOldLocalIo);
    EXPECT_EQ(options.oscLoggingEnabled(), expected.oscLoggingEnabled);
    EXPECT_EQ(options.engineLoggingEnabled(), expected.engineLoggingEnabled);
}

// A flag given twice counts as given once, and the single-dash spellings set nothing. The unknown
// --bogus comes before a known flag to show that it does not stop the reading.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, DependencyResolverOptionsTest,
    testing::Values(
        OptionCase{"None", {}, false, false, false, false},
        OptionCase{"WarmBootAndDeveloper", {"--warm-boot", "--developer"}, true, false, false, false},
        OptionCase{"SingleDashes", {"-warm-boot", "-developer"}, false, false, false, false},
        OptionCase{"UnknownBesideOldLocalIo", {"--bogus", "--use-old-local-io"}, false, true, false, false},
        OptionCase{"RepeatedWarmBootAndOscLogging",
                   {"--warm-boot", "--warm-boot", "--enable-osc-logging"},
                   true,
                   false,
                   true,
                   false},
        OptionCase{"EngineLoggingAmongStrayWords",
                   {"--enable-engine-logging", "stray", "--help", "--version"},
                   false,
                   false,
                   false,
                   true}));

} // namespace
