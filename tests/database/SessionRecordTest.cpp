/*
 * Checks the records behind the session tables as plain objects, built directly with no worker or
 * repository. The first tests pin the values a new record holds before anything sets them. A table
 * of cases then runs through one shared test body, which builds a record, makes the same setter
 * call twice and counts the dataChanged signals. The last two tests stand apart because they also
 * look at the log, the kept value or a second signal.
 */
#include "tests/database/WorkerTestSupport.h"

#include "database/tables/SqlBankData.h"
#include "database/tables/SqlChannelLoadScopeData.h"
#include "database/tables/SqlLoadScope.h"
#include "database/tables/SqlMacroData.h"
#include "database/tables/SqlSessionData.h"
#include "database/tables/SqlSnapshotData.h"
#include "database/tables/SqlSocketInfo.h"
#include "database/tables/SqlUiChannelData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace OrvennaDatabase;

namespace {

TEST(SessionRecordTest, ANewSessionHoldsTheSettingsOfANewSession)
{
    const SqlSessionData record(1, QStringLiteral("New Session"));
    EXPECT_EQ(record.sampleRate(), 96000);
    EXPECT_EQ(record.surfaceBrightness(), 255);
    EXPECT_EQ(record.overBridgeBrightness(), 255);
    EXPECT_EQ(record.screenBrightness(), 255);
    EXPECT_EQ(record.controlGroupSpillPosition(), 2);
    EXPECT_EQ(record.globalTapTempo(), 250);
    EXPECT_EQ(record.masterFaderChannelNumber(), 17);
    EXPECT_EQ(record.masterFaderChannelType(), 3);
    EXPECT_EQ(record.defaultSnapshotNumber(), 1);
    EXPECT_FLOAT_EQ(record.meterAttack(), 0.01f);
    EXPECT_FLOAT_EQ(record.meterRelease(), 0.6f);
    EXPECT_FLOAT_EQ(record.meterPeakHold(), 2.0f);
    EXPECT_FLOAT_EQ(record.meterOversTimeout(), 0.0f);
    EXPECT_TRUE(record.soloSoloesCgMembers());
    EXPECT_TRUE(record.doubleTapFlattensEqBand());
    // The flags are joined so that one true value fails the check. The failure does not say which
    // one it was.
    EXPECT_FALSE(record.autoSaveOn() || record.crashRecovery() || record.auxesToFadersEnabled() ||
                 record.soloSelectsChannel() || record.soloAssignsAuxesToFaders() ||
                 record.soloOnChannelBusSetupSelect() || record.soloOpensCgSpill() ||
                 record.animateLayerChange() || record.disableSnapshotButtons() ||
                 record.disableMasterMuteButton() || record.disableMasterFader() ||
                 record.globalTapTempoEnabled() || record.automixerWeightsOnFaders());
    EXPECT_EQ(record.syncSource() + record.wrexaTarnakPort1Mode() + record.wrexaTarnakPort2Mode() +
                  record.wrexaPort1MadiMode() + record.wrexaPort2MadiMode() + record.gpiSnapshotTrigger(),
              0);
}

TEST(SessionRecordTest, NewPlacementsAndMacrosStandNowhere)
{
    const SqlUiChannelData channel(1, 2, 0);
    // A position of 0 could be read as the first place, so a new record holds -1 until a setter
    // gives it one.
    EXPECT_EQ(channel.indexInBank(), -1);
    EXPECT_EQ(channel.pinnedIndex(), -1);
    EXPECT_EQ(channel.assignedBankNumber(), -1);
    // 70000 does not fit in 16 bits: an id cut to that width would come back as 4464 (70000 -
    // 65536).
    const SqlMacroData macro(70000);
    EXPECT_EQ(macro.macroIndex(), -1);
    EXPECT_EQ(macro.modelIndex(), -1);
    EXPECT_EQ(macro.id(), 70000u);
    const SqlLoadScope scope(1, 0, 4, 2);
    EXPECT_FALSE(scope.scopeEnabled());
}

TEST(SessionRecordTest, ANewChannelLoadScopeRecallsEverything)
{
    SqlChannelLoadScopeData record(1, 0, 0, 1);
    int set = 0;
// The list macro applies this macro to each flag it names, so each getter that returns true adds
// one. The Setter argument is needed by the list's form but unused here. The total is exact: one
// flag that starts false gives 20, and a new flag that starts true gives 22, so the number below
// must change with the list.
#define ORVENNA_COUNT_FLAG(getter, Setter) set += record.getter() ? 1 : 0;
    ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(ORVENNA_COUNT_FLAG)
#undef ORVENNA_COUNT_FLAG
    EXPECT_EQ(set, 21);
}

// One setter call on a fresh record and how many change signals it must give.
struct SetterCase
{
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char *name;
    // Returns a new record that the caller must delete; the test body hands it to a unique_ptr.
    std::function<QObject *()> make;
    // Must cast to the same type that make builds, since only a QObject pointer is passed between
    // them.
    std::function<void(QObject *)> set;
    // Expected total after two identical calls, not after one.
    int changes;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const SetterCase &c, std::ostream *out)
{
    *out << c.name;
}

class RecordSetterTest : public testing::TestWithParam<SetterCase>
{
};

TEST_P(RecordSetterTest, AnnouncesOnlyRealChanges)
{
    std::unique_ptr<QObject> record(GetParam().make());
    // The record is known here only as a QObject, so the signal is looked up by its text at run
    // time instead of through a typed member pointer.
    QSignalSpy changed(record.get(), SIGNAL(dataChanged()));
    GetParam().set(record.get());
    // The repeat separates the two behaviours: a setter that compares first gives 1 signal in
    // total, one that announces each call gives 2.
    GetParam().set(record.get());
    EXPECT_EQ(changed.count(), GetParam().changes);
}

// The cast is not checked at run time, so Record must be the type the case's make function
// created.
template <typename Record> Record *as(QObject *object)
{
    return static_cast<Record *>(object);
}

// NaN is unequal even to itself. A setter that only compared old and new values would see a change
// on both calls and give 2 signals, where the case below expects 0.
const float notANumber = std::numeric_limits<float>::quiet_NaN();

// A count of 0 has three causes here: the record already holds the value (true for the pan flag,
// -1 for the pinned index), the value is refused (NaN), or the setters do not announce at all (the
// plain socket ones).
INSTANTIATE_TEST_SUITE_P(
    Records, RecordSetterTest,
    testing::Values(SetterCase{"FlagToItsValue", [] { return new SqlChannelLoadScopeData(1, 0, 0, 1); },
                               [](QObject *r) { as<SqlChannelLoadScopeData>(r)->setLoadPanData(true); }, 0},
                    SetterCase{"FlagChanged", [] { return new SqlChannelLoadScopeData(1, 0, 0, 1); },
                               [](QObject *r) { as<SqlChannelLoadScopeData>(r)->setLoadPanData(false); }, 1},
                    SetterCase{"ScopeEnabled", [] { return new SqlLoadScope(1, 0, 4, 2); },
                               [](QObject *r) { as<SqlLoadScope>(r)->setScopeEnabled(true); }, 1},
                    SetterCase{"SessionName", [] { return new SqlSessionData(1, "a"); },
                               [](QObject *r) { as<SqlSessionData>(r)->setName("b"); }, 1},
                    SetterCase{"SessionFloat", [] { return new SqlSessionData(1, "a"); },
                               [](QObject *r) { as<SqlSessionData>(r)->setMeterAttack(0.5f); }, 1},
                    SetterCase{"SessionNaNRefused", [] { return new SqlSessionData(1, "a"); },
                               [](QObject *r) { as<SqlSessionData>(r)->setMeterAttack(notANumber); }, 0},
                    SetterCase{"SnapshotNote", [] { return new SqlSnapshotData(1, 1); },
                               [](QObject *r) { as<SqlSnapshotData>(r)->setNote("n"); }, 1},
                    SetterCase{"SocketControlMode",
                               [] { return new SqlSocketInfo(1, 1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 10, 11); },
                               [](QObject *r) { as<SqlSocketInfo>(r)->setSocketControlMode(2); }, 1},
                    SetterCase{"SocketPlainSetters",
                               [] { return new SqlSocketInfo(1, 1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 10, 11); },
                               [](QObject *r) {
                                   // None of 30, 31 and 32 is among the constructor's arguments,
                                   // so these calls do change the record and the missing signal is
                                   // not due to equal values.
                                   auto *info = as<SqlSocketInfo>(r);
                                   info->setPortNumber(30);
                                   info->setCardType(31);
                                   info->setSocketHWNumber(32);
                               },
                               0},
                    SetterCase{"BankIndex", [] { return new SqlBankData(1, 2); },
                               [](QObject *r) { as<SqlBankData>(r)->setBankIndex(4); }, 1},
                    SetterCase{"UiChannelPinned", [] { return new SqlUiChannelData(1, 2, 0); },
                               [](QObject *r) { as<SqlUiChannelData>(r)->setPinnedIndex(-1); }, 0},
                    SetterCase{"MacroModelIndex", [] { return new SqlMacroData(1); },
                               [](QObject *r) { as<SqlMacroData>(r)->setModelIndex(3); }, 1}),
    [](const testing::TestParamInfo<SetterCase> &info) { return std::string(info.param.name); });

TEST(SessionRecordTest, ANaNIsRefusedWithAWarningAndTheValueKept)
{
    // Must exist before the setter runs, or the warning would not be captured.
    DatabaseTest::LogCapture log;
    SqlSessionData record(1, "a");
    record.setMeterRelease(notANumber);
    EXPECT_FLOAT_EQ(record.meterRelease(), 0.6f);
    EXPECT_TRUE(log.has(QtWarningMsg, {"NaN"}));
}

TEST(SessionRecordTest, TheUnsavedFlagIsAnnouncedOnEveryCallAndWrittenOnlyOnAChange)
{
    SqlSnapshotData record(1, 1);
    QSignalSpy changed(&record, &SqlSnapshotData::dataChanged);
    QSignalSpy flag(&record, &SqlSnapshotData::hasUnsavedChangesChanged);
    // A new record already holds false, so this call changes nothing: the flag signal is still
    // sent, but dataChanged is not.
    record.setHasUnsavedChanges(false);
    EXPECT_EQ(changed.count(), 0);
    // Stops the test here if the signal is missing, because the next line reads the first entry.
    ASSERT_EQ(flag.count(), 1);
    EXPECT_FALSE(flag.at(0).at(0).toBool());
    record.setHasUnsavedChanges(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(flag.count(), 2);
}

} // namespace
