/*
 * Builds the two sections of a Zorlo surface through SectionFactory and checks their element
 * counts, the look-ups by type, section and index, and the way of a status message into a section.
 * Each section has its own router, while all share one queue. No connection is made, so a test
 * hands messages straight to a router.
 */
#include "tests/worksurface/FakeClock.h"
#include "worksurface/Settings.h"
#include "worksurface/Surface.h"
#include "worksurface/TaskPool.h"
#include "worksurface/elements/ComponentFactory.h"
#include "worksurface/elements/ElementIds.h"
#include "worksurface/sections/SectionFactory.h"
#include "worksurface/serial/RootSerialMessageHandler.h"
#include "worksurface/serial/SerialMessageQueue.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

using namespace Orvenna::Worksurface;

namespace {

// A Zorlo surface without connections: the look-ups need only the sections.
class SurfaceLayoutTest : public testing::Test
{
protected:
    SurfaceLayoutTest()
    {
        settings.setMode(Settings::Zorlo);
        SectionFactory factory(nullptr, std::make_unique<ComponentFactory>(pool));
        std::vector<std::shared_ptr<Section>> sections;
        for (uint8_t s = 0; s < settings.sectionCount(); ++s) {
            routers.push_back(std::make_shared<RootSerialMessageHandler>());
            // The section registers with the router it is handed, so the fixture keeps the routers
            // alive. The vector holds shared pointers, so its growth does not move a router
            // already in use.
            sections.push_back(factory.create(settings, *routers.back(), queue, s));
        }
        surface = std::make_unique<Surface>(sections, std::vector<std::shared_ptr<ISectionConnection>>{});
    }
    ~SurfaceLayoutTest() override
    {
        surface.reset();
        // No event loop runs between tests, so objects given to deleteLater() would linger.
        // Sending these events now deletes them while the pool, queue and routers still exist, as
        // members go only after this body.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FakeClock clock;
    Settings settings;
    std::shared_ptr<TaskPool> pool = std::make_shared<TaskPool>();
    std::shared_ptr<SerialMessageQueue> queue = std::make_shared<SerialMessageQueue>();
    std::vector<std::shared_ptr<RootSerialMessageHandler>> routers;
    std::unique_ptr<Surface> surface;
};

} // namespace

TEST_F(SurfaceLayoutTest, SectionsHoldTheirElementsWithTheMasterPartOnTheLast)
{
    const auto &strip = surface->sections()[0]->components();
    const auto &master = surface->sections()[1]->components();
    EXPECT_EQ(strip.faders.size(), 10u);
    EXPECT_EQ(strip.buttons.size(), 20u);
    EXPECT_EQ(strip.leds.size(), 20u);
    EXPECT_EQ(strip.rotaries.size(), 10u);
    EXPECT_TRUE(strip.rgbLeds.empty());
    EXPECT_FALSE(strip.pot);
    // The last section carries the ten strips as well, with the master part on top: 10 + 1 faders,
    // 20 + 7 buttons and LEDs, 10 + 6 rotaries.
    EXPECT_EQ(master.faders.size(), 11u);
    EXPECT_EQ(master.buttons.size(), 27u);
    EXPECT_EQ(master.leds.size(), 27u);
    EXPECT_EQ(master.rotaries.size(), 16u);
    EXPECT_EQ(master.rgbLeds.size(), 6u);
    EXPECT_EQ(master.meters.size(), 2u);
    ASSERT_TRUE(master.pot);
}

TEST_F(SurfaceLayoutTest, LookUpsFollowTheElementTable)
{
    // There is one master fader, so its index is ignored: asking for 7 gives the element that
    // matches index 0. It does not answer as strip fader 10, although it is the eleventh fader of
    // the section.
    auto master = surface->fader(FaderType::MasterFader, 1, 7);
    ASSERT_TRUE(master);
    EXPECT_TRUE(master->matches(FaderType::MasterFader, 1, 0));
    EXPECT_TRUE(master->matches(FaderType::Fader, 1, 10) == false);
    EXPECT_TRUE(surface->fader(FaderType::Fader, 0, 3));
    // Section 0 has no master part, and strip indexes end at 9. A look-up that misses gives an
    // empty pointer, so callers have to check the result.
    EXPECT_FALSE(surface->fader(FaderType::MasterFader, 0, 0));
    EXPECT_FALSE(surface->fader(FaderType::Fader, 0, 10));
    EXPECT_FALSE(surface->button(ButtonType::MasterSolo, 1, 0));
    EXPECT_FALSE(surface->led(LedType::MasterSoloButton, 1, 0));
    EXPECT_FALSE(surface->button(ButtonType::UnderscreenRotary, 0, 1));
    EXPECT_FALSE(surface->button(ButtonType::SideRotary, 1, 1));
    EXPECT_FALSE(surface->rotary(RotaryType::SideRotary, 1, 6));
    EXPECT_FALSE(surface->rgbLed(RgbLedType::SideRotaryButton, 1, 6));
    EXPECT_FALSE(surface->rotary(RotaryType::UnderScreen, 0, 10));
    // Zorlo has sections 0 and 1 only; a section out of range is a plain miss too.
    EXPECT_FALSE(surface->fader(FaderType::Fader, 2, 0));
    EXPECT_TRUE(surface->pot(PotType::Headphone, 1));
    EXPECT_FALSE(surface->pot(PotType::Headphone, 0));
    EXPECT_TRUE(surface->meter(MeterType::MasterRight, 1));

    auto spillset = surface->led(LedType::SpillsetButton, 1, 0);
    auto overview = surface->rgbLed(RgbLedType::OverviewLogo, 1, 0);
    ASSERT_TRUE(spillset);
    ASSERT_TRUE(overview);
    EXPECT_TRUE(spillset->matches(LedType::SpillsetButton, 1, 0));
    EXPECT_TRUE(overview->matches(RgbLedType::OverviewLogo, 1, 0));
    // An LED and an RGB LED share the number 21, so an id names an element only together with its
    // kind.
    EXPECT_EQ(ElementIds::led(LedType::SpillsetButton, 0), 21);
    EXPECT_EQ(ElementIds::rgbLed(RgbLedType::OverviewLogo, 0), 21);
}

TEST_F(SurfaceLayoutTest, LatestLookUpWins)
{
    // Both look-ups ask for the same element. The second detaches the object given out by the
    // first, so a caller that kept the older one is no longer attached.
    auto first = surface->fader(FaderType::Fader, 0, 3);
    auto second = surface->fader(FaderType::Fader, 0, 3);
    EXPECT_FALSE(first->isAttached());
    EXPECT_TRUE(second->isAttached());
}

TEST_F(SurfaceLayoutTest, StatusAnswerReachesTheSection)
{
    // Payload byte 1 is the version, 0x22 = 34, and byte 2 the signed temperature, 0xF6 = -10.
    routers[0]->handleMessage(SerialMessage(SerialMessage::Status, 0, {0x0A, 0x22, 0xF6}, true));
    EXPECT_EQ(surface->sections()[0]->version(), 34);
    EXPECT_EQ(surface->sections()[0]->temperature(), -10);
    // A short answer still counts: the missing bytes read as 0 and replace 34 and -10 instead of
    // leaving them.
    routers[0]->handleMessage(SerialMessage(SerialMessage::Status, 0, {0x0A}, true));
    EXPECT_EQ(surface->sections()[0]->version(), 0);
    EXPECT_EQ(surface->sections()[0]->temperature(), 0);
}
