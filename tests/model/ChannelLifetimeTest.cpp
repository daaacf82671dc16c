#include "tests/model/TestChannelKinds.h"

#include "model/ConsoleState.h"
#include "model/channels/ControlGroupChannel.h"
#include "model/channels/SoloChannel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace OrvennaCore;
using namespace TestKinds;
using Orvenna::Core::ControlGroupChannel;

// Two strips in a control group, that group inside an outer one, and a single-solo bus
// watching the strips and the inner group. The test destroys some of them in a given order
// and then changes every survivor; nothing destroyed may be called (ASan fails the run).
class ChannelLifetimeTest : public ::testing::TestWithParam<std::vector<std::string>>
{
protected:
    void SetUp() override
    {
        state.applySessionDefaults();
        a->setDefaults();
        b->setDefaults();
        group->setDefaults();
        outer->setDefaults();
        solo->setDefaults();
        solo->setSoloMode(SingleSolo);
        a->joinControlGroup(group.get());
        b->joinControlGroup(group.get());
        group->joinControlGroup(outer.get());
        for (ControlGroupChannel *g : {group.get(), outer.get()}) {
            QObject::connect(
                g, &IControlGroupChannel::spillSelectionRemoved,
                [this](ChannelType type, ushort number) { spillRemoved.push_back(key(type, number)); });
        }
    }

    static std::string key(ChannelType type, ushort number)
    {
        return std::to_string(int(type)) + "/" + std::to_string(number);
    }

    void destroy(const std::string &name)
    {
        if (name == "a")
            a.reset();
        else if (name == "b")
            b.reset();
        else if (name == "group")
            group.reset();
        else if (name == "outer")
            outer.reset();
        else if (name == "solo")
            solo.reset();
    }

    // A group fader move, a mute and a solo press on each group; a solo press and a
    // fader move on each strip.
    void changeTheSurvivors()
    {
        for (ControlGroupChannel *g : {group.get(), outer.get()}) {
            if (!g)
                continue;
            g->setFaderGain(-10.0f);
            g->setMuted(true);
            g->setSoloed(true);
            g->setSoloed(false);
            g->memberList();
            g->serializeMembers();
        }
        for (TestStrip *strip : {a.get(), b.get()}) {
            if (!strip)
                continue;
            strip->setSoloed(true);
            strip->setFaderGain(-5.0f);
            strip->totalGain();
            strip->totalMuteEnabled();
        }
        if (solo)
            solo->soloEnabledCount();
    }

    // What the groups told of members leaving their spill selections, by value.
    std::vector<std::string> spillRemoved;
    ConsoleState state{nullptr};
    std::shared_ptr<FakeGangControllerFactory> factory = std::make_shared<FakeGangControllerFactory>();
    std::unique_ptr<TestStrip> a = std::make_unique<TestStrip>(&state, InputChannelType, 1, factory);
    std::unique_ptr<TestStrip> b = std::make_unique<TestStrip>(&state, InputChannelType, 2, factory);
    std::unique_ptr<ControlGroupChannel> group = std::make_unique<ControlGroupChannel>(&state, 0, nullptr);
    std::unique_ptr<ControlGroupChannel> outer = std::make_unique<ControlGroupChannel>(&state, 1, nullptr);
    std::unique_ptr<SoloChannel> solo =
        std::make_unique<SoloChannel>(&state, 1, 100, SoloChannelBlocks{}, nullptr, FirstSoloBus,
                                      std::vector<IChannel *>{a.get(), b.get(), group.get()}, nullptr);
};

TEST_P(ChannelLifetimeTest, SurvivorsChangeWithoutCallingTheDestroyed)
{
    // A destroyed member leaves the spill selection of its group while that group lives.
    std::vector<std::string> announced;
    const std::string groupKey = key(group->memberChannelType(), group->channelNumber());
    for (const std::string &name : GetParam()) {
        if ((name == "a" || name == "b") && group)
            announced.push_back(key(InputChannelType, name == "a" ? 1 : 2));
        if (name == "group" && outer)
            announced.push_back(groupKey);
        destroy(name);
    }
    EXPECT_THAT(spillRemoved, testing::IsSupersetOf(announced));
    changeTheSurvivors();

    // What remains of each list is exactly the survivors.
    if (group) {
        std::vector<ushort> members;
        for (const ControlGroupMemberRecord &record : group->memberList())
            members.push_back(record.number);
        std::vector<ushort> expected;
        if (a)
            expected.push_back(1);
        if (b)
            expected.push_back(2);
        EXPECT_EQ(members, expected);
        EXPECT_EQ(group->inControlGroup(), outer != nullptr);
    }
    if (outer) {
        EXPECT_EQ(outer->memberCount(), group ? 1 : 0);
    }
    for (TestStrip *strip : {a.get(), b.get()}) {
        if (!strip)
            continue;
        EXPECT_EQ(strip->inControlGroup(), group != nullptr);
        EXPECT_FLOAT_EQ(strip->controlGroupGain(), group ? -10.0f : 0.0f);
        EXPECT_EQ(strip->totalMuteEnabled(), group != nullptr);
    }
    if (solo) {
        std::vector<IChannel *> expected;
        for (IChannel *channel : std::initializer_list<IChannel *>{a.get(), b.get(), group.get()}) {
            if (channel)
                expected.push_back(channel);
        }
        EXPECT_EQ(solo->watchedChannels(), expected);
        // Single solo: the last strip pressed is the one soloed.
        EXPECT_EQ(solo->soloEnabledCount(), (a || b) ? 1 : 0);
    }

    // Whatever is left goes in the remaining order too.
    a.reset();
    solo.reset();
    outer.reset();
    b.reset();
    group.reset();
}

std::string orderName(const testing::TestParamInfo<std::vector<std::string>> &info)
{
    std::string name;
    for (const std::string &part : info.param)
        name += (name.empty() ? "" : "Then") + std::string(1, char(std::toupper(part[0]))) + part.substr(1);
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ChannelLifetimeTest,
    testing::Values(std::vector<std::string>{"a"}, std::vector<std::string>{"group"},
                    std::vector<std::string>{"outer"}, std::vector<std::string>{"solo"},
                    std::vector<std::string>{"a", "group"}, std::vector<std::string>{"group", "a"},
                    std::vector<std::string>{"group", "outer"}, std::vector<std::string>{"outer", "group"},
                    std::vector<std::string>{"solo", "a"}, std::vector<std::string>{"a", "solo"},
                    std::vector<std::string>{"group", "solo"}, std::vector<std::string>{"solo", "group", "a"},
                    std::vector<std::string>{"a", "b", "group", "outer"}),
    orderName);

} // namespace
