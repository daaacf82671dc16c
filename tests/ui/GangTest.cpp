/*
 * Checks how channels join, leave and report gangs through the interface's Gang objects. A Gang
 * refers to a core gang made by the manager without keeping it alive, and several Gang objects may
 * stand for the same one. Tests change membership through a Gang or through the channel, then read
 * the id, colour and signals from the channel.
 */
#include "tests/ui/LayoutFixture.h"

#include "tests/assembly/InMemoryGangRepository.h"

#include "ui/channels/channels/Gang.h"
#include "ui/channels/channels/IGang.h"

#include "assembly/gangs/GangManager.h"

#include <QSignalSpy>

using namespace UserInterface;

namespace {

class GangTest : public UiTest::LayoutTest
{
protected:
    // The caller takes ownership of what currentGang returns. For a channel without a gang the
    // result is empty, so callers check it first.
    std::unique_ptr<IGang> gangOf(Channel *member) const
    {
        return std::unique_ptr<IGang>(member->currentGang());
    }

    std::shared_ptr<GangTesting::InMemoryGangRepository> repository =
        std::make_shared<GangTesting::InMemoryGangRepository>();
    OrvennaCore::GangManager manager{repository, &layer.assembly.state};
};

TEST_F(GangTest, MembersJoinThroughTheGangObjectAndSignalTheirGang)
{
    const auto core = manager.makeChannelGang(QStringLiteral("red"));
    ASSERT_FALSE(core.expired());
    // No channel is in the gang yet, so there is no member to ask for it. The first one has to
    // join through an object built directly on the core gang.
    Gang<OrvennaCore::IGangableChannel, Channel> seed(core);
    Channel *a = input(1);
    Channel *b = input(2);
    QSignalSpy belongs(a, &Channel::belongsToGangChanged);
    QSignalSpy color(a, &Channel::gangColorChanged);
    QSignalSpy id(a, &Channel::gangIdChanged);
    EXPECT_TRUE(seed.add(a));
    // The core announces the join itself and once more when asked to.
    EXPECT_GE(belongs.count(), 1);
    // The three signals go out together, so their counts must match, whatever the number is.
    EXPECT_EQ(color.count(), belongs.count());
    EXPECT_EQ(id.count(), belongs.count());
    EXPECT_TRUE(a->belongsToGang());
    EXPECT_EQ(a->gangColor(), QColor(Qt::red));
    EXPECT_EQ(a->gangId(), core.lock()->id);

    const auto fromA = gangOf(a);
    ASSERT_TRUE(fromA);
    EXPECT_TRUE(fromA->add(b));
    const auto fromB = gangOf(b);
    // These are two separate objects, so the comparison has to look at the gang behind them and
    // not at their addresses.
    EXPECT_TRUE(fromA->isSameGang(fromB.get()));
    EXPECT_TRUE(fromB->contains(a));
    EXPECT_FALSE(fromB->contains(input(3)));
    // The session is an object but not a channel, so it is refused, as null is.
    EXPECT_FALSE(fromB->add(layer.console->session()));
    EXPECT_FALSE(fromB->add(nullptr));
    EXPECT_EQ(fromB->gangColor(), QColor(Qt::red));
}

TEST_F(GangTest, RemoveOnlyTakesMembersOfThisGang)
{
    Gang<OrvennaCore::IGangableChannel, Channel> first(manager.makeChannelGang(QStringLiteral("red")));
    Gang<OrvennaCore::IGangableChannel, Channel> second(manager.makeChannelGang(QStringLiteral("blue")));
    ASSERT_TRUE(first.add(input(1)) && first.add(input(2)));
    ASSERT_TRUE(second.add(input(3)) && second.add(input(4)));
    // Channel 3 belongs to the other gang, so the call must fail and leave its id alone.
    EXPECT_FALSE(first.remove(input(3)));
    EXPECT_EQ(input(3)->gangId(), second.id());
    EXPECT_FALSE(first.remove(nullptr));
    QSignalSpy belongs(input(2), &Channel::belongsToGangChanged);
    first.remove(input(2));
    EXPECT_FALSE(input(2)->belongsToGang());
    // A channel without a gang reports a transparent colour, not an invalid one.
    EXPECT_EQ(input(2)->gangColor(), QColor(Qt::transparent));
    EXPECT_GE(belongs.count(), 1);
}

TEST_F(GangTest, AFullGangRefusesTheChannelButItsSignalsStillFire)
{
    Gang<OrvennaCore::IGangableChannel, Channel> gang(manager.makeChannelGang(QStringLiteral("green")));
    // Ten members fill the gang, so channel 11 is the first to be refused.
    for (int n = 1; n <= 10; ++n)
        ASSERT_TRUE(gang.add(input(n))) << n;
    QSignalSpy belongs(input(11), &Channel::belongsToGangChanged);
    EXPECT_FALSE(input(11)->assignToGang(&gang));
    // Exactly one signal, even though nothing changed: whoever listens reads the state again after
    // a refusal too.
    EXPECT_EQ(belongs.count(), 1);
    EXPECT_FALSE(input(11)->belongsToGang());
    EXPECT_EQ(input(11)->currentGang(), nullptr);
    EXPECT_FALSE(input(11)->assignToGang(nullptr));
}

TEST_F(GangTest, AGoneGangClaimsNoItem)
{
    Gang<OrvennaCore::IGangableChannel, Channel> gang(
        manager.makeChannelGang(QStringLiteral("not a colour")));
    ASSERT_TRUE(gang.add(input(1)) && gang.add(input(2)));
    // For a colour name that cannot be read the two sides differ: the channel falls back to
    // transparent, while the gang object gives an invalid colour.
    EXPECT_EQ(input(1)->gangColor(), QColor(Qt::transparent));
    EXPECT_FALSE(gang.gangColor().isValid());
    // Both members leave before the pruning, so the manager drops the empty gang and the object's
    // weak pointer expires. The checks below depend on that.
    input(1)->removeFromGang();
    input(2)->removeFromGang();
    manager.pruneGangs();
    ASSERT_TRUE(gang.coreGang().expired());
    EXPECT_EQ(gang.id(), 0u);
    EXPECT_FALSE(gang.gangColor().isValid());
    // Channels without a gang read id 0 too: the object must still not claim them.
    EXPECT_FALSE(gang.contains(input(3)));
    EXPECT_FALSE(gang.contains(input(1)));
    EXPECT_FALSE(gang.add(input(3)));
    EXPECT_FALSE(gang.remove(input(3)));
    EXPECT_FALSE(input(3)->belongsToGang());
}

} // namespace
