/*
 * Checks the switches that decide what a recall may change, at two levels: a channel scope with
 * one flag per group of channel data, and a global scope with one switch per object type. Both
 * work on records handed over with setData(); without a record they read as on and ignore their
 * setters. A real change gives one signal and one record update, while setData() announces every
 * switch even if none changed. Tables of member pointers let one loop run the same check over all
 * switches, and their row order is also the expected order of the announcements.
 */
#include "tests/support/ScopeTestDoubles.h"

#include "assembly/scopes/ScopeFactory.h"
#include "recall/mapping/RecallMakers.h"
#include "recall/session/ChannelLoadScope.h"
#include "recall/session/GlobalScope.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

namespace {

using OrvennaCore::IChannelLoadScope;
using OrvennaCore::IChannelLoadScopeData;

// Joins the scope's getter, setter and signal with the record's getter and setter for the same
// flag. The excluded kinds are those whose scope leaves the flag unchanged when its setter is
// called.
struct FlagRow
{
    const char *name;
    bool (IChannelLoadScope::*get)() const;
    void (IChannelLoadScope::*set)(bool);
    void (IChannelLoadScope::*changed)(bool);
    bool (IChannelLoadScopeData::*stored)() const;
    void (IChannelLoadScopeData::*store)(bool);
    std::set<int> excludedKinds;
};

// Builds a row from the part of the name that its five members share: PanData gives loadPanData,
// setLoadPanData and loadPanDataChanged on the scope, and the first two again on the record. The
// remaining arguments become the excluded kinds; an empty list excludes none.
#define FLAG(Name, ...)                                                                                      \
    FlagRow                                                                                                  \
    {                                                                                                        \
#Name, &IChannelLoadScope::load##Name, &IChannelLoadScope::setLoad##Name,                            \
            &IChannelLoadScope::load##Name##Changed, &IChannelLoadScopeData::load##Name,                     \
            &IChannelLoadScopeData::setLoad##Name, std::set < int>                                           \
        {                                                                                                    \
            __VA_ARGS__                                                                                      \
        }                                                                                                    \
    }

// In the order a new record is announced.
const std::vector<FlagRow> &flags()
{
    // The row order is part of the tests, which compare emitted names with it. Excluded kinds are
    // read the other way round for what remains: of the kinds 0 to 6, BusModeData can change for
    // 1, 5 and 6, and ControlGroupMemberData for 2 alone.
    static const std::vector<FlagRow> rows{
        FLAG(ChannelStereoData, 2, 4),
        FLAG(ChannelInputRouteData, 1, 2, 3, 4),
        FLAG(ChannelNameData, ),
        FLAG(ChannelMuteData, ),
        FLAG(ChannelGainData, ),
        FLAG(ChannelOutputRouteData, 2),
        FLAG(BusModeData, 0, 2, 3, 4),
        FLAG(ControlGroupMemberData, 0, 1, 3, 4, 5, 6),
        FLAG(InputTrimData, 2),
        FLAG(InputDelayData, 2),
        FLAG(InputBalanceAndWitdthData, 2),
        FLAG(ValvixData, 2),
        FLAG(PreInsertData, 2),
        FLAG(PostInsertData, 2),
        FLAG(BusGroupSendData, 2, 4, 5),
        FLAG(BusAuxSendData, 1, 2, 4, 5, 6),
        FLAG(PanData, 1, 2, 4, 5, 6),
        FLAG(FilterData, 2),
        FLAG(EqualiserData, 2),
        FLAG(KeyedDynamicsData, 2),
        FLAG(MultibandDynamicsData, 2),
    };
    return rows;
}

#undef FLAG

// Every flag signal of the scope, by flag name, in emission order.
QStringList *recordSignals(IChannelLoadScope &scope, QObject *context)
{
    // The list belongs to the context object and is deleted with it, so the returned pointer must
    // not be used after the context is gone.
    auto *seen = new QStringList;
    QObject::connect(context, &QObject::destroyed, [seen] { delete seen; });
    for (const FlagRow &row : flags()) {
        const QString name = row.name;
        // With the context as receiver, the connections end when it is destroyed, so a scope that
        // lives longer does not write to the deleted list.
        QObject::connect(&scope, row.changed, context, [seen, name](bool) { *seen << name; });
    }
    return seen;
}

TEST(ChannelLoadScopeTest, WithoutRecordEveryFlagLoadsAndNoSetterEmits)
{
    OrvennaCore::ChannelLoadScope scope(0);
    QObject context;
    QStringList *seen = recordSignals(scope, &context);
    for (const FlagRow &row : flags()) {
        EXPECT_TRUE((scope.*row.get)()) << row.name;
        (scope.*row.set)(false);
        // The setter is dropped rather than kept for later: the flag still reads true after being
        // set to false.
        EXPECT_TRUE((scope.*row.get)()) << row.name;
    }
    EXPECT_TRUE(seen->isEmpty());
}

class ChannelLoadScopeKindTest : public testing::TestWithParam<int>
{
};

TEST_P(ChannelLoadScopeKindTest, OnlyTheFlagsOfTheKindChangeEachWithOneSignalAndOneUpdate)
{
    const int kind = GetParam();
    InMemoryChannelScopeRepository repository;
    const auto record = repository.record(0, kind, 3);
    OrvennaCore::ChannelLoadScope scope(kind);
    scope.setData(record);

    for (const FlagRow &row : flags()) {
        QSignalSpy spy(&scope, row.changed);
        // All rows share one record, so each looks at the difference in its count and not at the
        // total.
        const int updatesBefore = record->changeCount();
        (scope.*row.set)(false);

        // Kind 80 changes no flag at all, so it is tested here instead of being listed in each
        // row. For kind 1, PanData lists 1 as excluded: the flag stays true, with no signal and no
        // update. ChannelStereoData does not, so it turns false with one of each.
        const bool settable = kind != 80 && row.excludedKinds.count(kind) == 0;
        EXPECT_EQ((*record.*row.stored)(), !settable) << row.name << " kind " << kind;
        EXPECT_EQ((scope.*row.get)(), !settable) << row.name;
        EXPECT_EQ(record->changeCount() - updatesBefore, settable ? 1 : 0) << row.name;
        // Has to stop the test on a mismatch, because first() below needs an entry in the spy.
        ASSERT_EQ(spy.count(), settable ? 1 : 0) << row.name;
        if (settable) {
            EXPECT_EQ(spy.first().first().toBool(), false);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ChannelLoadScopeKindTest, testing::Values(0, 1, 2, 3, 4, 5, 6, 80));

TEST(ChannelLoadScopeTest, KindTwoChangesOnlyNameMuteGainAndMembers)
{
    InMemoryChannelScopeRepository repository;
    const auto record = repository.record(0, 2, 1);
    OrvennaCore::ChannelLoadScope scope(2);
    scope.setData(record);
    QObject context;
    QStringList *seen = recordSignals(scope, &context);
    for (const FlagRow &row : flags())
        (scope.*row.set)(false);
    // The setters are called in table order, so the four names come out in that order. The other
    // rows all list kind 2 as excluded.
    EXPECT_EQ(*seen, (QStringList{"ChannelNameData", "ChannelMuteData", "ChannelGainData",
                                  "ControlGroupMemberData"}));
    EXPECT_EQ(record->changeCount(), 4);
}

TEST(ChannelLoadScopeTest, KindOneRefusesPanButStoresStereo)
{
    InMemoryChannelScopeRepository repository;
    const auto record = repository.record(0, 1, 4);
    OrvennaCore::ChannelLoadScope scope(1);
    scope.setData(record);
    QSignalSpy pan(&scope, &IChannelLoadScope::loadPanDataChanged);
    QSignalSpy stereo(&scope, &IChannelLoadScope::loadChannelStereoDataChanged);

    scope.setLoadPanData(false);
    scope.setLoadChannelStereoData(false);

    EXPECT_TRUE(record->loadPanData());
    EXPECT_EQ(pan.count(), 0);
    EXPECT_FALSE(record->loadChannelStereoData());
    EXPECT_EQ(stereo.count(), 1);
    // The single update belongs to the stereo flag; the refused pan setter leaves the record
    // alone.
    EXPECT_EQ(record->changeCount(), 1);
}

TEST(ChannelLoadScopeTest, KindEightyReadsTheRecordAndChangesNothing)
{
    InMemoryChannelScopeRepository repository;
    const auto record = repository.record(0, 80, 9);
    record->setLoadChannelGainData(false);
    record->setLoadEqualiserData(false);
    // Taken after the two direct edits of the record, so that they are not counted against the
    // scope.
    const int updates = record->changeCount();
    OrvennaCore::ChannelLoadScope scope(OrvennaCore::ChannelLoadScope::OtherChannelKind);
    scope.setData(record);
    QObject context;
    QStringList *seen = recordSignals(scope, &context);

    for (const FlagRow &row : flags()) {
        // Each flag is then set to its opposite, which tries both directions: gain and equaliser
        // towards true, the others towards false.
        EXPECT_EQ((scope.*row.get)(), (*record.*row.stored)()) << row.name;
        (scope.*row.set)(!(scope.*row.get)());
    }
    EXPECT_FALSE(scope.loadChannelGainData());
    EXPECT_FALSE(scope.loadEqualiserData());
    EXPECT_TRUE(seen->isEmpty());
    EXPECT_EQ(record->changeCount(), updates);
}

TEST(ChannelLoadScopeTest, SettingThePresentValueEmitsNothingAndQueuesNoUpdate)
{
    InMemoryChannelScopeRepository repository;
    const auto record = repository.record(0, 0, 2);
    OrvennaCore::ChannelLoadScope scope(0);
    scope.setData(record);
    QObject context;
    QStringList *seen = recordSignals(scope, &context);
    scope.setLoadChannelGainData(false);
    // Forgets the signal of the one real change above, so that what follows has to stay silent.
    seen->clear();

    scope.setLoadChannelGainData(false);
    for (const FlagRow &row : flags())
        (scope.*row.set)((scope.*row.get)());

    EXPECT_TRUE(seen->isEmpty());
    // The one update is from the first call; repeating a value, or setting each flag to what it
    // already reads, adds none.
    EXPECT_EQ(record->changeCount(), 1);
}

TEST(ChannelLoadScopeTest, SetDataAnnouncesAllFlagsInOrderForTheSameOrAnEmptyRecord)
{
    InMemoryChannelScopeRepository repository;
    const auto record = repository.record(1, 5, 0);
    OrvennaCore::ChannelLoadScope scope(5);
    QStringList expected;
    for (const FlagRow &row : flags())
        expected << row.name;

    // The same record twice, then none: each call has to announce all flags again, including those
    // that kind 5 cannot change.
    const std::vector<std::shared_ptr<InMemoryChannelLoadScopeData>> handed{record, record, nullptr};
    for (const auto &data : handed) {
        // A new context per round ends the connections of the round before, so each list holds the
        // signals of one setData() call.
        QObject context;
        QStringList *seen = recordSignals(scope, &context);
        scope.setData(data);
        EXPECT_EQ(*seen, expected);
    }
    // Handing a record over only reads it.
    EXPECT_EQ(record->changeCount(), 0);
}

TEST(ChannelLoadScopeTest, ARecordReleasedElsewhereLeavesTheScopeLoadingEverything)
{
    InMemoryChannelScopeRepository repository;
    OrvennaCore::ChannelLoadScope scope(0);
    {
        // This is the test's only shared pointer to the record. The scope must not keep the record
        // alive, since the checks after the block expect it to be gone.
        auto record = std::make_shared<InMemoryChannelLoadScopeData>(0, 0, 1);
        record->setAll(false);
        scope.setData(record);
        EXPECT_FALSE(scope.loadPanData());
    }
    QSignalSpy spy(&scope, &IChannelLoadScope::loadPanDataChanged);
    // The same flag read false while the record existed; now it falls back to true, and the setter
    // below is ignored as if no record had been set.
    EXPECT_TRUE(scope.loadPanData());
    scope.setLoadPanData(false);
    EXPECT_EQ(spy.count(), 0);
}

// Ties a switch of the global scope to the object type whose kind-wide record stores it. Unlike
// the channel flags, these signals carry no value.
struct SwitchRow
{
    const char *name;
    int objectType;
    bool (OrvennaCore::IGlobalScope::*get)() const;
    void (OrvennaCore::IGlobalScope::*set)(bool);
    void (OrvennaCore::IGlobalScope::*changed)();
};

const std::vector<SwitchRow> &switches()
{
    using G = OrvennaCore::IGlobalScope;
    // Ordered as setData() takes and announces the records, not by object type: 4 comes before 3.
    static const std::vector<SwitchRow> rows{
        {"graphic equaliser", 0, &G::loadGraphicEqualiserData, &G::setLoadGraphicEqualiserData,
         &G::loadGraphicEqualiserDataChanged},
        {"effect", 1, &G::loadEffectData, &G::setLoadEffectData, &G::loadEffectDataChanged},
        {"matrix", 4, &G::loadMatrixData, &G::setLoadMatrixData, &G::loadMatrixDataChanged},
        {"socket property", 3, &G::loadSocketPropertyData, &G::setLoadSocketPropertyData,
         &G::loadSocketPropertyDataChanged},
        {"crossfade", 5, &G::crossfadeEnabledData, &G::setCrossfadeEnabledData,
         &G::crossfadeEnabledDataChanged},
        {"automixer", 6, &G::automixerEnabledData, &G::setAutomixerEnabledData,
         &G::automixerEnabledDataChanged},
        {"control-group name", 7, &G::controlGroupNameEnabledData, &G::setControlGroupNameEnabledData,
         &G::controlGroupNameEnabledDataChanged},
    };
    return rows;
}

// The global scope over the five kind scopes the factory makes, as the session gets it.
class GlobalScopeTest : public testing::Test
{
protected:
    OrvennaCore::ScopeFactory factory{OrvennaCore::channelLoadScopeConstructor(),
                                      OrvennaCore::globalScopeConstructor()};
    // Has to be declared before the scope, which is created as its child and is deleted with it.
    QObject parent;
    OrvennaCore::IGlobalScope *scope = factory.createGlobalScope(&parent);
    InMemoryScopeRepository repository;

    void bindRecords()
    {
        // The arguments are told apart by position alone, so their order has to match the rows of
        // switches().
        scope->setData(repository.objectTypeScope(0), repository.objectTypeScope(1),
                       repository.objectTypeScope(4), repository.objectTypeScope(3),
                       repository.objectTypeScope(5), repository.objectTypeScope(6),
                       repository.objectTypeScope(7));
    }
};

TEST_F(GlobalScopeTest, WithoutRecordsEverySwitchIsOnAndNoSetterEmits)
{
    for (const SwitchRow &row : switches()) {
        QSignalSpy spy(scope, row.changed);
        EXPECT_TRUE((scope->*row.get)()) << row.name;
        (scope->*row.set)(false);
        EXPECT_TRUE((scope->*row.get)()) << row.name;
        EXPECT_EQ(spy.count(), 0) << row.name;
    }
}

TEST_F(GlobalScopeTest, ASwitchTurnedOffMakesItsKindRecordSafeWithOneSignalAndOneUpdate)
{
    bindRecords();
    for (const SwitchRow &row : switches()) {
        const auto record = repository.record(1, row.objectType, 0);
        // The stored meaning is reversed: a record whose scope is not enabled reads as a switch
        // that is on, and turning the switch off enables it.
        ASSERT_FALSE(record->scopeEnabled());
        QSignalSpy spy(scope, row.changed);

        (scope->*row.set)(false);
        (scope->*row.set)(false);

        EXPECT_TRUE(record->scopeEnabled()) << row.name;
        EXPECT_FALSE((scope->*row.get)()) << row.name;
        // Two calls in a row with false give one signal and one update, as the second finds the
        // value already set.
        EXPECT_EQ(spy.count(), 1) << row.name;
        EXPECT_EQ(record->changeCount(), 1) << row.name;

        (scope->*row.set)(true);
        EXPECT_FALSE(record->scopeEnabled()) << row.name;
        EXPECT_EQ(spy.count(), 2) << row.name;
    }
}

TEST_F(GlobalScopeTest, SetDataAnnouncesTheSevenSwitchesInOrder)
{
    QStringList seen;
    for (const SwitchRow &row : switches()) {
        const QString name = row.name;
        QObject::connect(scope, row.changed, &parent, [&seen, name] { seen << name; });
    }
    // Connected first and bound afterwards, so the announcements are caught. They come although
    // each switch reads on both before and after.
    bindRecords();
    QStringList expected;
    for (const SwitchRow &row : switches())
        expected << row.name;
    EXPECT_EQ(seen, expected);
}

TEST_F(GlobalScopeTest, TheFactoryHandsOutKindScopesInTheirOrderWithTheParent)
{
    ASSERT_NE(scope, nullptr);
    // Each accessor is paired with the kind its scope has to report; a mix-up of scopes inside the
    // factory would show here.
    const std::vector<std::pair<IChannelLoadScope *, int>> kinds{
        {scope->inputChannelScope(), 0},        {scope->channelKind5Scope(), 5},
        {scope->channelKind6Scope(), 6},        {scope->matrixChannelScope(), 4},
        {scope->controlGroupChannelScope(), 2},
    };
    for (const auto &entry : kinds) {
        ASSERT_NE(entry.first, nullptr);
        EXPECT_EQ(entry.first->kind(), entry.second);
        EXPECT_EQ(entry.first->parent(), &parent);
    }
    EXPECT_EQ(scope->parent(), &parent);

    // Pairs of channel type and resulting kind. Types 0, 3 and 4 keep their number, while 5 and -1
    // give the catch-all kind 80, so channel type 5 is not the kind 5 that the global scope hands
    // out.
    for (const auto &channel : std::vector<std::pair<int, int>>{{0, 0}, {3, 3}, {4, 4}, {5, 80}, {-1, 80}}) {
        // Created without a parent, so the test has to own and delete it.
        std::unique_ptr<IChannelLoadScope> made(factory.createChannelLoadScope(channel.first, nullptr));
        EXPECT_EQ(made->kind(), channel.second) << channel.first;
    }
}

} // namespace
