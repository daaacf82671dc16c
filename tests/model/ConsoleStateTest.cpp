/*
 * Checks how ConsoleState drives the entities built on it, and in which order it reports session
 * and snapshot loads. Entities take the state in their constructor and applySessionDefaults then
 * reaches them, so the tests read its effect off the entities. Two helpers sample the state from
 * inside the calls it makes, because a flag read afterwards would no longer show what held at that
 * moment.
 */
#include "model/ConsoleState.h"
#include "model/CoreObject.h"
#include "model/IConsoleLimits.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

using namespace OrvennaCore;

// Records the deferral calls and what the state looked like when they came.
class RecordingLimits : public Orvenna::Core::IConsoleLimits
{
public:
    explicit RecordingLimits(std::vector<std::string> &events) : m_events(events) {}
    // Must be set before a snapshot load begins, since both deferral calls read it. ConsoleState
    // takes the limits when it is built, so this pointer can only be filled in afterwards.
    IConsoleState *state = nullptr;

    int freeCount(Orvenna::Core::ConsoleLimitType) const override { return 0; }
    bool claimDynamicEqualiser(IEqualiserBand *) override { return false; }
    bool claimSharcDelay(IEffect *, int) override { return false; }
    bool claimValvix(IValvix *) override { return false; }
    bool claimMultiBandDynamics(IMultiBandDynamics *) override { return false; }
    void releaseDynamicEqualiser(IEqualiserBand *) override {}
    void releaseSharcDelay(IEffect *) override {}
    void releaseValvix(IValvix *) override {}
    void releaseMultiBandDynamics(IMultiBandDynamics *) override {}
    bool beginDeferral() override
    {
        m_events.push_back(state->snapshotLoading() ? "defer while loading" : "defer");
        return false;
    }
    void endDeferral() override
    {
        m_events.push_back(state->snapshotLoading() ? "replay while loading" : "replay after load");
    }

private:
    std::vector<std::string> &m_events;
};

class CountingEntity : public CoreObject
{
public:
    using CoreObject::CoreObject;
    int defaults = 0;
    bool forcedDuringDefaults = false;
    void setDefaults() override
    {
        CoreObject::setDefaults();
        ++defaults;
        // Sampled inside the call, because the state has already dropped its initial flag by the
        // time applySessionDefaults returns.
        forcedDuringDefaults = consoleApplyingInitialDefaults();
    }
};

TEST(ConsoleStateTest, OnlyTheFirstDefaultsAreInitial)
{
    ConsoleState state(nullptr);
    CountingEntity entity(&state, 3);

    state.applySessionDefaults();
    EXPECT_EQ(entity.defaults, 1);
    EXPECT_TRUE(entity.forcedDuringDefaults);
    EXPECT_FALSE(state.initialDefaults());

    state.applySessionDefaults();
    EXPECT_EQ(entity.defaults, 2);
    EXPECT_FALSE(entity.forcedDuringDefaults);
}

TEST(ConsoleStateTest, SessionLoadingAnnouncesOnlyChanges)
{
    ConsoleState state(nullptr);
    QSignalSpy spy(&state, &IConsoleState::sessionLoadingStateChanged);
    state.setSessionLoading(true);
    // The repeated true changes nothing, so three calls give two signals: true, then false.
    state.setSessionLoading(true);
    state.setSessionLoading(false);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy[0][0].toBool());
    EXPECT_FALSE(spy[1][0].toBool());
}

TEST(ConsoleStateTest, SnapshotLoadDefersAndReplaysBeforeItEnds)
{
    std::vector<std::string> events;
    RecordingLimits limits(events);
    ConsoleState state(&limits);
    limits.state = &state;
    QObject::connect(&state, &IConsoleState::snapshotLoadStarts, [&] { events.push_back("starts"); });
    QObject::connect(&state, &IConsoleState::snapshotLoadEnds,
                     [&] { events.push_back(state.snapshotLoading() ? "ends while loading" : "ends"); });

    state.beginSnapshotLoad();
    EXPECT_TRUE(state.snapshotLoading());
    state.endSnapshotLoad();

    // Deferral begins after the start signal with the loading flag already up. The replay runs
    // before the flag drops, so it still counts as part of the load, while listeners of the end
    // signal see the flag cleared.
    EXPECT_THAT(events,
                ::testing::ElementsAre("starts", "defer while loading", "replay while loading", "ends"));
    EXPECT_EQ(state.consoleLimits(), &limits);
}

TEST(ConsoleStateTest, DefaultsMakeASafeEntityUnsafeOnce)
{
    ConsoleState state(nullptr);
    CoreObject entity(&state, 3);
    QSignalSpy spy(&entity, &CoreObject::safeEnabledChanged);

    entity.setSafeEnabled(true);
    entity.setSafeEnabled(true);
    EXPECT_EQ(spy.count(), 1);

    state.applySessionDefaults();
    // The first round signals the drop to false; the second finds it false already and stays
    // quiet.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_FALSE(entity.isSafeEnabled());
    state.applySessionDefaults();
    EXPECT_EQ(spy.count(), 2);
}

TEST(ConsoleStateTest, EntityWithoutStateNeverForces)
{
    // The second argument is the data scope, which can be read without a state.
    CoreObject entity(nullptr, 1);
    EXPECT_FALSE(entity.consoleApplyingInitialDefaults());
    EXPECT_EQ(entity.dataScope(), 1);
}

} // namespace
