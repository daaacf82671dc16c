/*
 * Drives the gang controllers of real input strips and graphic equalisers through joining, moving,
 * touching and leaving. GangManager creates the gangs and hands out weak handles, a member joins
 * through its controller, and the tests then compare the strip, the controller and the gang's
 * member list. Lead states are shared across a gang: 0 when nobody is touched, 1 for the member
 * that leads and 2 for the others, which are locked meanwhile. Everything runs synchronously on
 * the test thread, so results are checked right after each call.
 */
#include "tests/assembly/GangTestMembers.h"
#include "tests/assembly/InMemoryGangRepository.h"

#include "assembly/gangs/GangController.h"
#include "assembly/gangs/GangManager.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <deque>

namespace {

using namespace OrvennaCore;
using namespace GangTesting;

class GangControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Ten strips fill a channel gang, and the eleventh is the one left over to be refused.
        for (ushort number = 1; number <= 11; ++number)
            strips.emplace_back(&state, number, factory);
        state.applySessionDefaults();
    }

    // Strips are numbered from 1 and stored from 0, so controller(1) is strips.at(0); a number
    // outside 1 to 11 throws.
    IGangController<IGangableChannel> &controller(int number) { return strips.at(number - 1).controller(); }
    TestKinds::TestStrip &strip(int number) { return strips.at(number - 1).strip; }

    // The order of the fields matters: the manager is built from the repository and the state, and
    // the strips, declared last, are destroyed first, while the state they point to still exists.
    ConsoleState state{nullptr};
    std::shared_ptr<InMemoryGangRepository> repository = std::make_shared<InMemoryGangRepository>();
    GangManager manager{repository, &state};
    std::shared_ptr<GangControllerFactory> factory = std::make_shared<GangControllerFactory>();
    // A deque does not move its elements when it grows at the end, so references to strips stay
    // valid.
    std::deque<InputStrip> strips;
};

TEST_F(GangControllerTest, JoiningTellsTheMemberItsGang)
{
    // Only a weak handle, so the test does not keep the gang alive; each check locks it for a
    // moment.
    const auto gang = manager.makeChannelGang(QStringLiteral("red"));
    QSignalSpy idSpy(&strip(1), &IGangableChannel::gangIdChanged);
    QSignalSpy gangSpy(&strip(1), &IGangableChannel::currentGangChanged);

    EXPECT_TRUE(controller(1).joinGang(gang));

    EXPECT_EQ(controller(1).gang().lock(), gang.lock());
    EXPECT_EQ(controller(1).member(), &strip(1));
    EXPECT_EQ(strip(1).gangId(), gang.lock()->id);
    EXPECT_EQ(idSpy.count(), 1);
    EXPECT_EQ(gangSpy.count(), 1);
    EXPECT_EQ(gang.lock()->members(), std::vector<IGangableChannel *>{&strip(1)});
}

// Repeating a join, or asking for a gang that is gone or full, must not cost the member
// (or the user) the gang it is in.
TEST_F(GangControllerTest, JoiningTheOwnGangChangesNothing)
{
    const auto gang = manager.makeChannelGang(QStringLiteral("red"));
    ASSERT_TRUE(controller(1).joinGang(gang));
    // Created after the first join, so it counts only what the repeated join emits.
    QSignalSpy idSpy(&strip(1), &IGangableChannel::gangIdChanged);

    EXPECT_TRUE(controller(1).joinGang(gang));

    // Strip 1 is the only member, so a repeat that left and rejoined could let the gang expire in
    // between.
    EXPECT_FALSE(gang.expired());
    EXPECT_EQ(idSpy.count(), 0);
    EXPECT_EQ(gang.lock()->memberCount(), 1u);
    EXPECT_EQ(repository->recordCount(), 1u);
}

TEST_F(GangControllerTest, RefusedJoinsKeepTheOldGang)
{
    const auto old = manager.makeChannelGang(QStringLiteral("red"));
    const auto full = manager.makeChannelGang(QStringLiteral("green"));
    ASSERT_TRUE(controller(11).joinGang(old));
    for (int number = 1; number <= 10; ++number)
        ASSERT_TRUE(controller(number).joinGang(full));
    const auto expired = manager.makeChannelGang(QStringLiteral("blue"));
    // Removing the gang leaves a handle that once pointed to a gang, unlike the empty handle tried
    // further down.
    manager.removeGang(expired.lock().get());
    ASSERT_TRUE(expired.expired());

    EXPECT_FALSE(controller(11).joinGang(full));
    EXPECT_FALSE(controller(11).joinGang(expired));
    // Each refusal has to be decided before the old gang is left, or strip 11 would end up with no
    // gang at all.
    EXPECT_FALSE(controller(11).joinGang({}));

    EXPECT_EQ(controller(11).gang().lock(), old.lock());
    EXPECT_EQ(strip(11).gangId(), old.lock()->id);
    EXPECT_EQ(full.lock()->memberCount(), 10u);
}

TEST_F(GangControllerTest, MovingToAnotherGangLeavesTheOldOne)
{
    const auto first = manager.makeChannelGang(QStringLiteral("red"));
    const auto second = manager.makeChannelGang(QStringLiteral("green"));
    ASSERT_TRUE(controller(1).joinGang(first));
    ASSERT_TRUE(controller(2).joinGang(first));
    std::vector<quint64> ids;
    // Reads the id while the signal is being emitted, which catches the passing value 0 between
    // the two gangs; a look afterwards would show only the second id.
    QObject::connect(&strip(1), &IGangableChannel::gangIdChanged, [&] { ids.push_back(strip(1).gangId()); });

    EXPECT_TRUE(controller(1).joinGang(second));

    EXPECT_EQ(ids, (std::vector<quint64>{0, second.lock()->id}));
    // Strip 2 stayed behind, which keeps the first gang alive for this check.
    EXPECT_EQ(first.lock()->members(), std::vector<IGangableChannel *>{&strip(2)});
    EXPECT_EQ(second.lock()->members(), std::vector<IGangableChannel *>{&strip(1)});
}

TEST_F(GangControllerTest, AnEleventhGraphicEqualiserIsAccepted)
{
    const auto gang = manager.makeGraphicEqualiserGang(QStringLiteral("blue"));
    std::vector<std::unique_ptr<TestGraphicEqualiser>> equalisers;
    // One more than the ten that fill a channel gang, so the limit for channels does not hold for
    // this kind.
    for (int number = 0; number < 11; ++number) {
        equalisers.push_back(std::make_unique<TestGraphicEqualiser>(&state, number, factory, 1));
        EXPECT_TRUE((*equalisers.back())->gangController()->joinGang(gang)) << number;
    }
    EXPECT_EQ(gang.lock()->memberCount(), 11u);
    // Destroying the equalisers takes them out of the gang, and the gang goes with its last
    // member.
    equalisers.clear();
    EXPECT_TRUE(gang.expired());
}

TEST_F(GangControllerTest, TheFirstTouchedMemberLeads)
{
    const auto gang = manager.makeChannelGang(QStringLiteral("red"));
    for (int number = 1; number <= 3; ++number)
        ASSERT_TRUE(controller(number).joinGang(gang));
    // Set before any touch, while the fader still takes values, so that the refused -10 below can
    // be told from the -20 kept.
    strip(2).setFaderGain(-20.0f);
    QSignalSpy lockSpy(&strip(3), &IGangableChannel::gangLockChanged);

    strip(1).setFaderTouched(true);
    strip(2).setFaderTouched(true);

    // Strip 2 is touched as well but came second, so it gets the same state as the untouched strip
    // 3.
    EXPECT_EQ(controller(1).leadState(), 1);
    EXPECT_EQ(controller(2).leadState(), 2);
    EXPECT_EQ(controller(3).leadState(), 2);
    EXPECT_TRUE(strip(2).gangLocked());
    // Strip 3 was locked by the first touch; the second touch must not announce the lock again.
    EXPECT_EQ(lockSpy.count(), 1);
    EXPECT_FALSE(strip(3).faderGainProperty.acceptsLoads());

    QSignalSpy faderSpy(&strip(2), &IChannel::faderGainChanged);
    QSignalSpy totalSpy(&strip(2), &IChannel::totalGainChanged);
    strip(2).setFaderGain(-10.0f);
    // A locked write is dropped before anything is emitted, so neither the fader nor the total
    // gain reports a change.
    EXPECT_FLOAT_EQ(strip(2).faderGain(), -20.0f);
    EXPECT_EQ(faderSpy.count(), 0);
    EXPECT_EQ(totalSpy.count(), 0);

    // Strip 2 is still being touched, so the lead passes to it and strip 1 becomes locked in turn;
    // the gang is not freed in between.
    strip(1).setFaderTouched(false);
    EXPECT_EQ(controller(1).leadState(), 2);
    EXPECT_EQ(controller(2).leadState(), 1);
    EXPECT_FALSE(strip(1).faderGainProperty.acceptsLoads());

    // With the last touch gone all states return to 0 and loads are accepted again.
    strip(2).setFaderTouched(false);
    EXPECT_EQ(controller(3).leadState(), 0);
    EXPECT_TRUE(strip(3).faderGainProperty.acceptsLoads());
}

TEST_F(GangControllerTest, OneReleaseEndsEveryTouchOfTheMember)
{
    const auto gang = manager.makeChannelGang(QStringLiteral("red"));
    ASSERT_TRUE(controller(1).joinGang(gang));
    ASSERT_TRUE(controller(2).joinGang(gang));

    controller(1).setTouched(true);
    controller(1).setTouched(true);
    // Touching is a flag, not a count: two touches followed by one release leave the member
    // untouched.
    controller(1).setTouched(false);

    EXPECT_EQ(controller(1).leadState(), 0);
    EXPECT_EQ(controller(2).leadState(), 0);
    // Strip 3 has joined no gang, so a touch gives it nothing to lead and its state stays 0.
    controller(3).setTouched(true);
    EXPECT_EQ(controller(3).leadState(), 0);
}

// Its release would no longer reach the gang, so the touch ends with the membership.
TEST_F(GangControllerTest, ATouchedMemberLeavingNoLongerLeads)
{
    const auto gang = manager.makeChannelGang(QStringLiteral("red"));
    for (int number = 1; number <= 3; ++number)
        ASSERT_TRUE(controller(number).joinGang(gang));
    strip(1).setFaderTouched(true);
    ASSERT_EQ(controller(2).leadState(), 2);

    // Strip 1 leaves without having been released, so the others must be unlocked by the leaving
    // itself.
    controller(1).leaveGang();

    EXPECT_EQ(controller(2).leadState(), 0);
    EXPECT_FALSE(strip(2).gangLocked());
    EXPECT_TRUE(strip(3).faderGainProperty.acceptsLoads());
}

TEST_F(GangControllerTest, ADestroyedMemberLeavesItsGang)
{
    const auto gang = manager.makeChannelGang(QStringLiteral("red"));
    {
        // The inner scope ends this strip's life while it is still touched and leading. Its
        // destruction alone has to remove it from the member list and release strip 1 from state 2
        // to 0.
        InputStrip passing(&state, 20, factory);
        ASSERT_TRUE(passing.controller().joinGang(gang));
        ASSERT_TRUE(controller(1).joinGang(gang));
        passing.controller().setTouched(true);
        EXPECT_EQ(controller(1).leadState(), 2);
    }
    EXPECT_EQ(gang.lock()->members(), std::vector<IGangableChannel *>{&strip(1)});
    EXPECT_EQ(controller(1).leadState(), 0);
    EXPECT_TRUE(strip(1).faderGainProperty.acceptsLoads());
}

} // namespace
