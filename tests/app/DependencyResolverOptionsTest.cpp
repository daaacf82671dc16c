#include "app/DependencyResolverOptions.h"

#include <gmock/gmock.h>

namespace {

struct OptionCase
{
    QStringList arguments;
    bool warmBoot;
    bool useOldLocalIo;
    bool oscLoggingEnabled;
    bool engineLoggingEnabled;
};

class DependencyResolverOptionsTest : public testing::TestWithParam<OptionCase>
{
};

TEST_P(DependencyResolverOptionsTest, ReadsOnlyTheLongFlagsAndIgnoresTheRest)
{
    const OptionCase &expected = GetParam();
    const UserInterface::DependencyResolverOptions options(QStringList{"/usr/bin/pelmora"} +
                                                           expected.arguments);
    EXPECT_EQ(options.warmBoot(), expected.warmBoot);
    EXPECT_EQ(options.useOldLocalIo(), expected.useOldLocalIo);
    EXPECT_EQ(options.oscLoggingEnabled(), expected.oscLoggingEnabled);
    EXPECT_EQ(options.engineLoggingEnabled(), expected.engineLoggingEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, DependencyResolverOptionsTest,
    testing::Values(
        OptionCase{{}, false, false, false, false},
        OptionCase{{"--warm-boot", "--developer"}, true, false, false, false},
        OptionCase{{"-warm-boot", "-developer"}, false, false, false, false},
        OptionCase{{"--bogus", "--use-old-local-io"}, false, true, false, false},
        OptionCase{{"--warm-boot", "--warm-boot", "--enable-osc-logging"}, true, false, true, false},
        OptionCase{{"--enable-engine-logging", "stray", "--help", "--version"}, false, false, false, true}));

} // namespace
