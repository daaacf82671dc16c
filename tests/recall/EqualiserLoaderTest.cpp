/*
 * Runs the equaliser loader and its band loader over records in memory and compares three things
 * after a load: the live bands, the snapshot record and the session record 0. The fixture gives
 * the equaliser known live values. A first load then binds it to snapshot 1, and a second load
 * recalls snapshot 2, whose records hold other values. A value that is recalled ends up in the
 * band and the session record, while one that is held back is written from the live band into the
 * snapshot record.
 */
#include "tests/recall/BlockTestRecords.h"
#include "tests/recall/ConsoleLoaderFixture.h"
#include "tests/recall/RecallTestDoubles.h"
#include "tests/recall/RecallTestRecords.h"

#include "model/blocks/IPassband.h"
#include "model/channels/IInputChannel.h"
#include "recall/loaders/EqualiserBandDataLoader.h"
#include "recall/loaders/EqualiserDataLoader.h"

#include <gmock/gmock.h>

namespace {

using namespace RecallTesting;
using Orvenna::Core::DataLoadContext;
using Orvenna::Core::EqualiserBandDataLoader;
using Orvenna::Core::EqualiserDataLoader;
using OrvennaCore::IChannelLoadScopeData;
using OrvennaCore::IEqualiser;
using OrvennaCore::IEqualiserBand;

// Snapshot of the first load, which has to come before a recall. The first load takes session
// values, so a test that skipped it would not be testing a recall.
constexpr quint64 Bound = 1;
constexpr quint64 Recalled = 2;

// The two sets differ in all but the fifth and sixth values, so a field that a recall leaves out,
// or wrongly applies, shows up as a mismatch. For example, gain goes from 3.0 to -4.5 and
// frequency from 120 to 8000.
const EqualiserBandValues LiveBand{
    QStringLiteral("Low"), 3.0f, 120, 2.0f, 0, false, 0, -20.0f, 2.0f, 0.01f, 0.5f};
const EqualiserBandValues StoredBand{
    QStringLiteral("Air"), -4.5f, 8000, 0.7f, 0, false, 1, -40.0f, 4.0f, 0.005f, 1.0f};

// Writes the fields straight to the band's properties. The band type is not set here, although
// expectBand() compares it, so that check relies on the type the band already has.
void setBand(IEqualiserBand *band, const EqualiserBandValues &values)
{
    band->setName(values.name);
    band->gainProperty.set(values.gain, false, 0);
    band->frequencyProperty.set(values.frequency, false, 0);
    band->qValueProperty.set(values.qvalue, false, 0);
    band->dynamicsModeProperty.set(Orvenna::Core::EqualiserBandDynamicsMode(values.dynamicsMode), false, 0);
    band->dynamicsThresholdProperty.set(values.dynamicsThreshold, false, 0);
    band->dynamicsRatioProperty.set(values.dynamicsRatio, false, 0);
    band->dynamicsAttackProperty.set(values.dynamicsAttack, false, 0);
    band->dynamicsReleaseProperty.set(values.dynamicsRelease, false, 0);
}

// Compares the live side, with enumerations cast to int because the records hold them as plain
// numbers.
void expectBand(const IEqualiserBand *band, const EqualiserBandValues &values)
{
    EXPECT_EQ(band->name(), values.name);
    EXPECT_FLOAT_EQ(band->gain(), values.gain);
    EXPECT_EQ(band->frequency(), values.frequency);
    EXPECT_FLOAT_EQ(band->qValue(), values.qvalue);
    EXPECT_EQ(int(band->bandType()), values.bandType);
    EXPECT_EQ(int(band->dynamicsMode()), values.dynamicsMode);
    EXPECT_FLOAT_EQ(band->dynamicsThreshold(), values.dynamicsThreshold);
    EXPECT_FLOAT_EQ(band->dynamicsRatio(), values.dynamicsRatio);
    EXPECT_FLOAT_EQ(band->dynamicsAttack(), values.dynamicsAttack);
    EXPECT_FLOAT_EQ(band->dynamicsRelease(), values.dynamicsRelease);
}

// Compares the record side. The band type is left out here, unlike in expectBand().
void expectRecord(const EqualiserBandValues &record, const EqualiserBandValues &values)
{
    EXPECT_EQ(record.name, values.name);
    EXPECT_FLOAT_EQ(record.gain, values.gain);
    EXPECT_EQ(record.frequency, values.frequency);
    EXPECT_FLOAT_EQ(record.qvalue, values.qvalue);
    EXPECT_EQ(record.dynamicsMode, values.dynamicsMode);
    EXPECT_FLOAT_EQ(record.dynamicsThreshold, values.dynamicsThreshold);
    EXPECT_FLOAT_EQ(record.dynamicsRatio, values.dynamicsRatio);
    EXPECT_FLOAT_EQ(record.dynamicsAttack, values.dynamicsAttack);
    EXPECT_FLOAT_EQ(record.dynamicsRelease, values.dynamicsRelease);
}

class EqualiserLoaderTest : public ConsoleLoaderFixture
{
protected:
    // Sets the live state before any load. The switch is on, so the stored value false used in the
    // tests is a visible change.
    EqualiserLoaderTest()
    {
        equaliser = session->inputChannels().at(0)->equaliser();
        equaliser->enabledProperty.set(true, false, 0);
        for (IEqualiserBand *band : equaliser->bands())
            setBand(band, LiveBand);
    }

    // Binds the equaliser and its bands, then recalls snapshot 2 whose records differ from
    // the live values.
    void recallDifferingSnapshot()
    {
        loader.load(equaliser, {Bound, false, false});
        // Stored after the first load and before the recall, with the switch off against the live
        // value on.
        equaliserRecords->store(equaliser, Recalled, {false});
        for (IEqualiserBand *band : equaliser->bands())
            bandRecords->store(band, Recalled, StoredBand);
        // Callers check the bands as soon as this returns, so the load on the pool has to be
        // finished by then.
        runOnPool([this] { loader.load(equaliser, {Recalled, false, true}); });
    }

    // Shared by the recording loaders, so calls to different loaders land in one list and their
    // relative order can be checked.
    std::shared_ptr<std::vector<LoadCall>> log = std::make_shared<std::vector<LoadCall>>();
    std::shared_ptr<EqualiserRepository> equaliserRecords = std::make_shared<EqualiserRepository>();
    std::shared_ptr<EqualiserBandRepository> bandRecords = std::make_shared<EqualiserBandRepository>();
    std::shared_ptr<RecordingDataLoader<OrvennaCore::IPassband>> passbandLoader =
        std::make_shared<RecordingDataLoader<OrvennaCore::IPassband>>(QStringLiteral("passband"), log);
    std::shared_ptr<EqualiserBandDataLoader> bandLoader =
        std::make_shared<EqualiserBandDataLoader>(bandRecords, scopeManager);
    // Built from the records and loaders above, so it must stay declared after them.
    EqualiserDataLoader loader{equaliserRecords, bandLoader, passbandLoader, scopeManager};
    // Borrowed from the session's first input channel and set in the constructor.
    IEqualiser *equaliser = nullptr;
};

struct ScopeCase
{
    const char *name;
    // Flag of the record that covers the whole channel kind. True lets the recall through.
    bool kindFlag;
    // Flag of this channel's own record. True lets the recall through.
    bool ownFlag;
    // Expected outcome, which is true just when both flags are true.
    bool recalled;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const ScopeCase &c, std::ostream *out)
{
    *out << c.name;
}

class EqualiserScopeTest : public EqualiserLoaderTest, public ::testing::WithParamInterface<ScopeCase>
{
};

// One equaliser flag governs the switch and all compared band fields together, so the test expects
// either the whole stored set or the whole live set, never a mix.
TEST_P(EqualiserScopeTest, SwitchAndEveryBandFieldFollowTheEqualiserFlag)
{
    const ScopeCase &c = GetParam();
    const quint16 number = equaliser->channelNumber();
    // Channel number 0 with the last argument true addresses the kind-wide record, and the next
    // call uses the channel's own number.
    setChannelFlag(0, 0, &IChannelLoadScopeData::setLoadEqualiserData, c.kindFlag, true);
    setChannelFlag(0, number, &IChannelLoadScopeData::setLoadEqualiserData, c.ownFlag);

    recallDifferingSnapshot();

    const EqualiserBandValues &expected = c.recalled ? StoredBand : LiveBand;
    // Live is on and stored is off, so the switch reads as the opposite of the outcome: a recall
    // gives false, a recall held back leaves true.
    EXPECT_EQ(equaliser->enabled(), !c.recalled);
    // When the recall is held back, the snapshot record does not keep its stored false but takes
    // the live true.
    EXPECT_EQ(equaliserRecords->record(equaliser, Recalled)->values().enabled, !c.recalled);
    for (IEqualiserBand *band : equaliser->bands()) {
        SCOPED_TRACE(band->bandNumber());
        expectBand(band, expected);
        expectRecord(bandRecords->record(band, Recalled)->values(), expected);
        // The recall kept in the session record what the band now shows.
        expectRecord(bandRecords->record(band, 0)->values(), expected);
    }
}

// The second and third cases each clear one flag and leave the other set, which shows that either
// one alone stops the recall.
INSTANTIATE_TEST_SUITE_P(Flags, EqualiserScopeTest,
                         ::testing::Values(ScopeCase{"InScope", true, true, true},
                                           ScopeCase{"ChannelKindCleared", false, true, false},
                                           ScopeCase{"OwnRecordCleared", true, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EqualiserLoaderTest, PassbandBeforeTheBandsInOrderWithTheCallersContext)
{
    // Takes the place of the real band loader and writes to the same log as the passband loader.
    auto bands = std::make_shared<RecordingDataLoader<IEqualiserBand>>(QStringLiteral("band"), log);
    EqualiserDataLoader recording{equaliserRecords, bands, passbandLoader, scopeManager};

    // The first pass is a first load and the second a recall, and both must call the nested
    // loaders in the same way.
    for (quint64 snapshot : {Bound, Recalled}) {
        // The log keeps growing across loads, so without this the second pass would see the calls
        // of the first.
        log->clear();
        recording.load(equaliser, {snapshot, false, true});

        // One passband call plus one call for each band. The passband sits at index 0, so band i
        // is found at i + 1. The assertion also keeps the at() calls below within range.
        ASSERT_EQ(log->size(), size_t(equaliser->bands().size()) + 1);
        EXPECT_EQ(log->at(0).loader, QStringLiteral("passband"));
        EXPECT_EQ(log->at(0).entity, equaliser->passband());
        for (int i = 0; i < equaliser->bands().size(); ++i) {
            EXPECT_EQ(log->at(size_t(i) + 1).loader, QStringLiteral("band"));
            EXPECT_EQ(log->at(size_t(i) + 1).entity, equaliser->bands().at(i));
        }
        for (const LoadCall &call : *log)
            EXPECT_EQ(call.snapshotId, snapshot);
    }
}

TEST_F(EqualiserLoaderTest, RecallSetsTheBandFromNameToRelease)
{
    IEqualiserBand *band = equaliser->bands().at(0);
    loader.load(equaliser, {Bound, false, false});
    // The record is kept because its access log is what the test reads.
    const auto stored = bandRecords->store(band, Recalled, StoredBand);

    loader.load(equaliser, {Recalled, false, true});

    // Collapses runs of the same field, so name, name, gain becomes name, gain. A field touched
    // again later would appear twice. The comparison is by text, as the left side is a
    // std::string.
    std::vector<std::string> reads;
    for (const char *field : stored->accesses())
        if (reads.empty() || reads.back() != field)
            reads.emplace_back(field);
    // Each recalled value is read, then written back by the band's own change.
    EXPECT_THAT(reads, ::testing::IsSupersetOf({"name", "gain", "frequency", "qvalue", "dynamicsMode",
                                                "dynamicsThreshold", "dynamicsRatio", "dynamicsAttack",
                                                "dynamicsRelease"}));
    // Just the two ends are pinned. The superset check above ignores order and accepts further
    // fields.
    EXPECT_EQ(reads.front(), "name");
    EXPECT_EQ(reads.back(), "dynamicsRelease");
}

TEST_F(EqualiserLoaderTest, StoredDynamicsModeOutsideItsValuesIsNotApplied)
{
    IEqualiserBand *band = equaliser->bands().at(0);
    loader.load(equaliser, {Bound, false, false});
    EqualiserBandValues stored = StoredBand;
    // 7 is not a valid mode. The live mode 0 must stay and replace the 7 in the record, while the
    // other fields are still recalled, as the gain of -4.5 shows.
    stored.dynamicsMode = 7;
    bandRecords->store(band, Recalled, stored);

    // Created after the first load, so the count below covers the recall alone.
    RecallTest::LogCapture capture;
    loader.load(equaliser, {Recalled, false, true});

    EXPECT_EQ(band->dynamicsMode(), Orvenna::Core::Over);
    EXPECT_EQ(bandRecords->record(band, Recalled)->values().dynamicsMode, 0);
    EXPECT_FLOAT_EQ(band->gain(), StoredBand.gain);
    int warnings = 0;
    for (const auto &line : capture.lines())
        if (line.type == QtWarningMsg && line.text.contains(QLatin1String("dynamicsMode")))
            ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(EqualiserLoaderTest, FirstLoadTakesTheSessionRecordAndEditsReachBothRecords)
{
    IEqualiserBand *band = equaliser->bands().at(0);
    equaliserRecords->store(equaliser, 0, {false});
    bandRecords->store(band, 0, StoredBand);
    // The session record and the snapshot record disagree on purpose. The first load must pick the
    // session's, so the band shows a gain of -4.5 and not 3.0.
    bandRecords->store(band, Bound, LiveBand);

    loader.load(equaliser, {Bound, false, false});

    EXPECT_FALSE(equaliser->enabled());
    expectBand(band, StoredBand);
    // The snapshot keeps what it stored.
    expectRecord(bandRecords->record(band, Bound)->values(), LiveBand);

    // 6.0 occurs in neither stored set, so finding it in both records proves that the edit was
    // passed on to each.
    band->gainProperty.set(6.0f, false, 0);
    EXPECT_FLOAT_EQ(bandRecords->record(band, 0)->values().gain, 6.0f);
    EXPECT_FLOAT_EQ(bandRecords->record(band, Bound)->values().gain, 6.0f);
}

} // namespace
