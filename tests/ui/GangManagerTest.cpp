/*
 * Checks how new gangs get their colours and how gangs that are too small are dropped. The
 * provider tests feed lists of colours in use to a GangColorProvider and follow its cursor. The
 * manager tests create gangs through the interface's GangManager and look at the result in the
 * core manager it wraps, which keeps its gangs in an in-memory repository.
 */
#include "tests/ui/LayoutFixture.h"

#include "tests/assembly/InMemoryGangRepository.h"

#include "ui/channels/channels/IGang.h"
#include "ui/io/GangManager.h"
#include "ui/io/theme/GangColorProvider.h"

#include "assembly/gangs/GangManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using UserInterface::GangColorProvider;

namespace {

QStringList firstColors(int count)
{
    return GangColorProvider::palette().mid(0, count);
}

// One provider asked in turn; each step names the colours in use and the answer.
struct ColourStep
{
    QStringList inUse;
    QString expected;
    // Palette index of the colour just answered. The next search starts at this index, not after
    // it.
    int cursor;
};

struct ColourCase
{
    const char *name;
    std::vector<ColourStep> steps;
};

TEST(GangColorProviderTest, TheNextColourIsTheFirstFreeOneFromTheCursor)
{
    const QStringList everyColor = GangColorProvider::palette();
    // In the wrap case the search starts at 18, finds 18 and 19 taken and goes on to 0. When every
    // colour is taken there is no free one to find, so the cursor just moves on by one: 19 to 0,
    // then 0 to 1.
    const std::vector<ColourCase> cases = {
        {"nothing in use", {{{}, "#ff8a8a", 0}}},
        {"two in use", {{{"#ff8a8a", "#ade96d"}, "#d68100", 2}}},
        {"three in use", {{{"#ff8a8a", "#ade96d", "#d68100"}, "#79f6df", 3}}},
        {"a free colour is answered again", {{{"#ff8a8a"}, "#ade96d", 1}, {{"#ff8a8a"}, "#ade96d", 1}}},
        {"the search stops where it wraps",
         {{firstColors(18), "#ffbb3d", 18}, {{"#ffbb3d", "#cfe"}, "#ff8a8a", 0}}},
        {"every colour in use advances the cursor",
         {{firstColors(19), "#cfe", 19}, {everyColor, "#ff8a8a", 0}, {everyColor, "#ade96d", 1}}},
        {"an empty list starts over", {{firstColors(5), "#fad900", 5}, {{}, "#ff8a8a", 0}}},
    };
    for (const ColourCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        // A new provider for each case puts the cursor back at the start; the steps within a case
        // share it.
        GangColorProvider colors;
        for (const ColourStep &step : entry.steps) {
            EXPECT_EQ(colors.nextColor(step.inUse), step.expected);
            EXPECT_EQ(colors.cursor(), step.cursor);
        }
    }
    EXPECT_EQ(everyColor.size(), GangColorProvider::PaletteSize);
    // The last colour is written in the short form "#cfe", which QColor reads as "#ccffee".
    EXPECT_EQ(QColor(everyColor.last()), QColor(QStringLiteral("#ccffee")));
}

class GangManagerTest : public UiTest::LayoutTest
{
protected:
    // createChannelGang returns an object without a parent, so the caller has to own it.
    std::unique_ptr<UserInterface::IGang> channelGang()
    {
        return std::unique_ptr<UserInterface::IGang>(gangs.createChannelGang());
    }

    // The repository, the core manager and the interface manager are each built from the one
    // before, so their order matters.
    std::shared_ptr<GangTesting::InMemoryGangRepository> repository =
        std::make_shared<GangTesting::InMemoryGangRepository>();
    std::shared_ptr<OrvennaCore::GangManager> core =
        std::make_shared<OrvennaCore::GangManager>(repository, &layer.assembly.state);
    UserInterface::GangManager gangs{core};
};

TEST_F(GangManagerTest, NewGangsTakeColoursTheExistingGangsDoNotUse)
{
    const auto first = channelGang();
    // The first gang has no members yet, but its colour already counts as in use.
    const auto second = channelGang();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(first->gangColor(), QColor(QStringLiteral("#ff8a8a")));
    EXPECT_EQ(second->gangColor(), QColor(QStringLiteral("#ade96d")));
    EXPECT_NE(first->id(), second->id());
    ASSERT_EQ(core->channelGangs().size(), 2);

    // Graphic-equaliser gangs choose among their own colours.
    std::weak_ptr<OrvennaCore::Gang<OrvennaCore::IGraphicEqualiser>> made;
    // The maker receives the core gang and returns the interface object. This one returns null, so
    // createGEQGang does too, while the weak pointer shows that the core gang was still made and
    // is kept alive elsewhere.
    gangs.setGraphicEqGangMaker([&made](auto gang) {
        made = gang;
        return nullptr;
    });
    EXPECT_EQ(gangs.createGEQGang(), nullptr);
    ASSERT_FALSE(made.expired());
    EXPECT_EQ(made.lock()->color, "#ff8a8a");
}

TEST_F(GangManagerTest, ValidatingDropsTheGangsOfOneMember)
{
    const auto pair = channelGang();
    const auto single = channelGang();
    ASSERT_TRUE(pair->add(input(1)));
    ASSERT_TRUE(pair->add(input(2)));
    ASSERT_TRUE(single->add(input(3)));

    gangs.validateGangs();
    const auto remaining = core->channelGangs();
    ASSERT_EQ(remaining.size(), 1);
    EXPECT_EQ(remaining.first().lock()->id, pair->id());
    // The interface object outlives the dropped core gang and then reads id 0, the same as a
    // channel without a gang.
    EXPECT_EQ(single->id(), 0u);
    EXPECT_EQ(input(3)->gangId(), 0u);
    EXPECT_TRUE(pair->contains(input(2)));
}

} // namespace
