/*
 * Checks how the manager creates, lists, reloads, prunes and removes gangs, and which statements
 * reach the repository on the way. The manager hands out weak pointers, so a test sees the end of
 * a gang as an expired pointer. Members join and leave through their own controllers; the outcome
 * is then read from the manager's lists, from the members' gang ids and signals, and from the
 * statement log. Each test gets a new fixture, so created ids start at 1 again and the expected
 * statements can name them.
 */
#include "tests/assembly/GangTestMembers.h"
#include "tests/assembly/InMemoryGangRepository.h"

#include "assembly/gangs/GangManager.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

using namespace OrvennaCore;
using namespace GangTesting;

// The manager is given the address of state, and members are destroyed in reverse order of
// declaration, so state has to stay declared above it. Strips made in a test body are gone before
// either of them.
class GangManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { state.applySessionDefaults(); }

    ConsoleState state{nullptr};
    std::shared_ptr<InMemoryGangRepository> repository = std::make_shared<InMemoryGangRepository>();
    GangManager manager{repository, &state};
    std::shared_ptr<GangControllerFactory> factory = std::make_shared<GangControllerFactory>();
};

TEST_F(GangManagerTest, MakesGangsWithRecordsAndFindsThemByKind)
{
    // The manager returns weak pointers; locking them here keeps the three gangs alive as shared
    // pointers for the whole test.
    const auto first = manager.makeChannelGang(QStringLiteral("red")).lock();
    const auto second = manager.makeChannelGang(QStringLiteral("red")).lock();
    const auto equalisers = manager.makeGraphicEqualiserGang(QStringLiteral("blue")).lock();
    ASSERT_TRUE(first && second && equalisers);

    EXPECT_NE(first->id, second->id);
    EXPECT_EQ(first->color, QStringLiteral("red"));
    EXPECT_EQ(first->consoleState, &state);
    EXPECT_FALSE(first->propagating.load());
    EXPECT_EQ(first->memberCount(), 0u);
    EXPECT_EQ(manager.channelGangs().size(), 2);
    EXPECT_EQ(manager.graphicEqualiserGangs().size(), 1);
    // Both kinds draw ids from one sequence: 1 and 2 are channel gangs, 3 is the equaliser gang.
    // Asking for a used id under the wrong kind must give the same expired pointer as the unknown
    // id 999.
    EXPECT_EQ(manager.channelGang(second->id).lock(), second);
    EXPECT_EQ(manager.graphicEqualiserGang(equalisers->id).lock(), equalisers);
    EXPECT_TRUE(manager.channelGang(equalisers->id).expired());
    EXPECT_TRUE(manager.graphicEqualiserGang(first->id).expired());
    EXPECT_TRUE(manager.channelGang(999).expired());
    // The SELECT comes first because the repository logs its read on the first call it gets, and
    // only then. The lookups above add nothing to the log. Channel gangs are written with type 1,
    // graphic equaliser gangs with type 0.
    EXPECT_THAT(repository->statements,
                ::testing::ElementsAre("SELECT * FROM Gang",
                                       "INSERT INTO Gang (id, gangType, color) VALUES (:id, :gangType, "
                                       ":color) [:id=1 :gangType=1 :color=red]",
                                       "INSERT INTO Gang (id, gangType, color) VALUES (:id, :gangType, "
                                       ":color) [:id=2 :gangType=1 :color=red]",
                                       "INSERT INTO Gang (id, gangType, color) VALUES (:id, :gangType, "
                                       ":color) [:id=3 :gangType=0 :color=blue]"));
}

TEST_F(GangManagerTest, NoRecordMeansNoGang)
{
    // From here create() answers with an empty weak pointer, and a gang without a record must not
    // show up in either list.
    repository->refuseCreate = true;
    EXPECT_TRUE(manager.makeChannelGang(QStringLiteral("red")).expired());
    EXPECT_TRUE(manager.makeGraphicEqualiserGang(QStringLiteral("red")).expired());
    EXPECT_TRUE(manager.channelGangs().isEmpty());
    EXPECT_TRUE(manager.graphicEqualiserGangs().isEmpty());

    // A null repository is accepted: creation yields no gang, and reload and prune only have to
    // return.
    GangManager withoutRepository(nullptr, &state);
    EXPECT_TRUE(withoutRepository.makeChannelGang(QStringLiteral("red")).expired());
    withoutRepository.reloadGangs();
    withoutRepository.pruneGangs();
}

TEST_F(GangManagerTest, ReloadBuildsEmptyGangsByTypeAndSkipsVanishedRecords)
{
    repository->store(4, 1, QStringLiteral("red"));
    repository->store(5, 0, QStringLiteral("green"));
    // Type 7 is neither of the two types the manager writes. Its gang is expected among the
    // graphic equaliser gangs, which is why that list holds two below, with blue second.
    repository->store(6, 7, QStringLiteral("blue"));

    manager.reloadGangs();

    ASSERT_EQ(manager.channelGangs().size(), 1);
    ASSERT_EQ(manager.graphicEqualiserGangs().size(), 2);
    EXPECT_EQ(manager.channelGangs().at(0).lock()->id, 4u);
    EXPECT_EQ(manager.graphicEqualiserGangs().at(0).lock()->id, 5u);
    EXPECT_EQ(manager.graphicEqualiserGangs().at(1).lock()->color, QStringLiteral("blue"));
    for (const auto &gang : manager.graphicEqualiserGangs())
        EXPECT_EQ(gang.lock()->memberCount(), 0u);
    EXPECT_EQ(manager.channelGangs().at(0).lock()->memberCount(), 0u);

    // A record gone between listing and locking is skipped.
    class VanishingRepository : public InMemoryGangRepository
    {
    public:
        // The expired pointer goes in front of the real record, so a reload that stopped at the
        // first failed lock would miss gang 8.
        QList<std::weak_ptr<IGangData>> all() override
        {
            auto list = InMemoryGangRepository::all();
            list.prepend(std::weak_ptr<IGangData>());
            return list;
        }
    };
    auto vanishing = std::make_shared<VanishingRepository>();
    vanishing->store(8, 1, QStringLiteral("red"));
    GangManager other(vanishing, &state);
    other.reloadGangs();
    EXPECT_EQ(other.channelGangs().size(), 1);
}

// Dropping gangs on reload keeps the records and leaves the members' gang ids alone.
TEST_F(GangManagerTest, ReloadLeavesMembersAlone)
{
    InputStrip one(&state, 1, factory);
    const auto gang = manager.makeChannelGang(QStringLiteral("red"));
    ASSERT_TRUE(one.controller().joinGang(gang));
    const quint64 id = one.strip.gangId();
    QSignalSpy idSpy(&one.strip, &IGangableChannel::gangIdChanged);
    QSignalSpy gangSpy(&one.strip, &IGangableChannel::currentGangChanged);
    // The count can stay the same across the reload because making the gang already used up the
    // repository's single logged SELECT.
    const int statements = repository->statements.size();

    manager.reloadGangs();

    EXPECT_EQ(one.strip.gangId(), id);
    EXPECT_EQ(idSpy.count(), 0);
    EXPECT_EQ(gangSpy.count(), 0);
    // The reload replaced the gang object, so the controller's weak pointer is dead although the
    // strip still carries the id. The new gang with that id starts without members until the strip
    // joins again.
    EXPECT_TRUE(one.controller().gang().expired());
    EXPECT_EQ(one.controller().leadState(), 0);
    EXPECT_EQ(repository->statements.size(), statements);
    EXPECT_EQ(repository->recordCount(), 1u);
    ASSERT_EQ(manager.channelGangs().size(), 1);
    // The member finds its gang again by the stored id.
    EXPECT_TRUE(one.controller().joinGang(manager.channelGang(id)));
}

TEST_F(GangManagerTest, LastMemberLeavingDeletesTheGangAndItsRecord)
{
    InputStrip one(&state, 1, factory);
    InputStrip two(&state, 2, factory);
    // Kept as a weak pointer on purpose: a shared one held here would keep the gang alive, and the
    // expiry check after the last leave would fail.
    const auto gang = manager.makeChannelGang(QStringLiteral("red"));
    const quint64 id = gang.lock()->id;
    ASSERT_TRUE(one.controller().joinGang(gang));
    ASSERT_TRUE(two.controller().joinGang(gang));

    // One member is still in the gang, so it stays listed; leaving alone does not apply the
    // pruning rule for small gangs. The return value is false here, for the last member, and also
    // for a strip that has no gang to leave.
    EXPECT_FALSE(one.controller().leaveGang());
    EXPECT_FALSE(manager.channelGang(id).expired());
    EXPECT_EQ(one.strip.gangId(), 0u);

    EXPECT_FALSE(two.controller().leaveGang());
    EXPECT_TRUE(manager.channelGang(id).expired());
    EXPECT_TRUE(gang.expired());
    EXPECT_EQ(repository->statements.last(),
              QStringLiteral("DELETE FROM Gang WHERE id = :id [:id=%1]").arg(id));
    EXPECT_EQ(repository->recordCount(), 0u);
    EXPECT_FALSE(two.controller().leaveGang());
}

// Pruned gangs clear the gang ids of the members they still had, so a stale id can not
// lead a member into a later gang that got the same id.
TEST_F(GangManagerTest, PruneRemovesSmallGangsAndClearsTheirMembersGangIds)
{
    InputStrip one(&state, 1, factory);
    InputStrip two(&state, 2, factory);
    InputStrip three(&state, 3, factory);
    // One, two and no members: pruning must take the first and the last and keep the pair, so the
    // smallest gang that survives has two members.
    const auto single = manager.makeChannelGang(QStringLiteral("red"));
    const auto pair = manager.makeChannelGang(QStringLiteral("green"));
    const auto empty = manager.makeGraphicEqualiserGang(QStringLiteral("blue"));
    const quint64 singleId = single.lock()->id;
    ASSERT_TRUE(one.controller().joinGang(single));
    ASSERT_TRUE(two.controller().joinGang(pair));
    ASSERT_TRUE(three.controller().joinGang(pair));

    bool gangGoneWhenTold = false;
    // Looks at the controller at the moment of the signal, not afterwards. A listener that asks
    // for the gang while being told of the change must already find it expired.
    QObject::connect(&one.strip, &IGangableChannel::currentGangChanged,
                     [&] { gangGoneWhenTold = one.controller().gang().expired(); });
    QSignalSpy idSpy(&one.strip, &IGangableChannel::gangIdChanged);
    QSignalSpy gangSpy(&one.strip, &IGangableChannel::currentGangChanged);
    // Drops the SELECT and the three INSERT entries, so that the log compared below holds only
    // what pruning asks for.
    repository->statements.clear();

    manager.pruneGangs();

    EXPECT_TRUE(single.expired());
    EXPECT_TRUE(empty.expired());
    EXPECT_FALSE(pair.expired());
    EXPECT_EQ(manager.channelGangs().size(), 1);
    EXPECT_TRUE(manager.graphicEqualiserGangs().isEmpty());
    EXPECT_EQ(one.strip.gangId(), 0u);
    EXPECT_EQ(idSpy.count(), 1);
    EXPECT_EQ(gangSpy.count(), 1);
    EXPECT_TRUE(gangGoneWhenTold);
    EXPECT_EQ(one.controller().leadState(), 0);
    EXPECT_NE(two.strip.gangId(), 0u);
    // ElementsAre also checks the order: the equaliser gang, id 3, is deleted before the channel
    // gang, id 1. The surviving pair, id 2, must cause no statement.
    EXPECT_THAT(
        repository->statements,
        ::testing::ElementsAre(QStringLiteral("DELETE FROM Gang WHERE id = :id [:id=3]"),
                               QStringLiteral("DELETE FROM Gang WHERE id = :id [:id=%1]").arg(singleId)));
}

TEST_F(GangManagerTest, RemoveGangClearsRemainingMembersAndAsksForTheRecordEvenWhenUnlisted)
{
    InputStrip one(&state, 1, factory);
    const auto gang = manager.makeChannelGang(QStringLiteral("red"));
    ASSERT_TRUE(one.controller().joinGang(gang));

    // The temporary shared pointer lives until the end of this statement, so the raw pointer stays
    // valid during the call, and nothing in the test holds the gang once it returns.
    manager.removeGang(gang.lock().get());

    EXPECT_TRUE(gang.expired());
    EXPECT_EQ(one.strip.gangId(), 0u);
    EXPECT_EQ(repository->recordCount(), 0u);

    // This gang lives on the stack and was never listed by the manager. The repository logs a
    // DELETE only for a record it finds, so a row with id 42 is stored first. The record must go,
    // while the gang itself must not be marked as removed.
    Gang<IGangableChannel> stranger(&state, 42, QStringLiteral("x"), &manager);
    repository->store(42, 1, QStringLiteral("x"));
    manager.removeGang(&stranger);
    EXPECT_EQ(repository->statements.last(), QStringLiteral("DELETE FROM Gang WHERE id = :id [:id=42]"));
    EXPECT_FALSE(stranger.removed.load());
}

TEST_F(GangManagerTest, GraphicEqualiserGangsAreRemovedLikeChannelGangs)
{
    // Two bands each are enough here, since only membership is checked.
    TestGraphicEqualiser first(&state, 0, factory, 2);
    TestGraphicEqualiser second(&state, 1, factory, 2);
    const auto gang = manager.makeGraphicEqualiserGang(QStringLiteral("blue"));
    ASSERT_TRUE(first->gangController()->joinGang(gang));
    ASSERT_TRUE(second->gangController()->joinGang(gang));
    const quint64 id = gang.lock()->id;
    EXPECT_EQ(first->gangId(), id);
    QSignalSpy told(second.get(), &IGraphicEqualiser::currentGangChanged);

    // Leaves the second equaliser alone in the gang, which makes the gang small enough for the
    // prune that follows.
    first->gangController()->leaveGang();
    manager.pruneGangs();

    EXPECT_TRUE(manager.graphicEqualiserGang(id).expired());
    EXPECT_EQ(second->gangId(), 0u);
    EXPECT_EQ(told.count(), 1);
}

} // namespace
