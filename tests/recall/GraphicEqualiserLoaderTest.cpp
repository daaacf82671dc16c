/*
 * Loads two graphic equalisers through their loader and checks output trim, switch, band gains,
 * recall-safe state and gang membership. The usual path is bind() for the first load of snapshot
 * 1, storeSnapshot() to prepare snapshot 2, then recall() to load it. Session records and gangs
 * have to be stored before bind(), because the gang id is taken from the session record at that
 * point. Two equalisers are used so that a setting or edit on one can be seen to reach the other
 * or leave it alone.
 */
#include "tests/recall/BlockTestRecords.h"
#include "tests/recall/ConsoleLoaderFixture.h"

#include "assembly/gangs/Gang.h"
#include "assembly/gangs/GangManager.h"
#include "model/IGangController.h"
#include "model/blocks/IGraphicEqualiserModel.h"
#include "recall/loaders/GraphicEqualiserBandDataLoader.h"
#include "recall/loaders/GraphicEqualiserDataLoader.h"
#include "tests/assembly/InMemoryGangRepository.h"

#include <gmock/gmock.h>

namespace {

using namespace RecallTesting;
using Orvenna::Core::GraphicEqualiserBandDataLoader;
using Orvenna::Core::GraphicEqualiserDataLoader;
using Orvenna::Core::IGraphicEqualiserBand;
using OrvennaCore::IGraphicEqualiser;

constexpr quint64 Bound = 1;
constexpr quint64 Recalled = 2;
// Object kind under which the scope records of graphic equalisers are set.
constexpr int GraphicEqualiserKind = 0;

// The order is output trim, switch, gang id. Trim and switch differ between the two sets, so it is
// clear which one an equaliser shows.
const GraphicEqualiserValues Live{-6.0f, true, 0};
const GraphicEqualiserValues Stored{2.0f, false, 0};
constexpr float LiveBandGain = 3.0f;
constexpr float StoredBandGain = -4.0f;

class GraphicEqualiserLoaderTest : public ConsoleLoaderFixture
{
protected:
    // Gives both equalisers the same live state before any load, so a difference between them
    // later comes from the test's own records.
    GraphicEqualiserLoaderTest()
    {
        for (int i = 0; i < 2; ++i) {
            IGraphicEqualiser *equaliser = session->graphicEqualiserModel()->equaliserAt(i);
            equaliser->setEnabled(Live.enabled);
            equaliser->setOutputTrim(Live.outputTrim);
            for (IGraphicEqualiserBand *band : equaliser->bands())
                band->setGain(LiveBandGain);
            equalisers.push_back(equaliser);
        }
    }

    // Must run before recall(), since the first load of an equaliser takes session values instead
    // of the snapshot's.
    void bind()
    {
        for (IGraphicEqualiser *equaliser : equalisers)
            loader.load(equaliser, {Bound, false, false});
    }
    // Gives all bands of the equaliser the same gain, so tests can compare each band with one
    // number.
    void storeSnapshot(IGraphicEqualiser *equaliser, const GraphicEqualiserValues &values, float bandGain)
    {
        records->store(equaliser, Recalled, values);
        for (IGraphicEqualiserBand *band : equaliser->bands())
            bandRecords->store(band, Recalled, {bandGain});
    }
    // Loads both equalisers, including one for which the test stored no snapshot record.
    void recall()
    {
        runOnPool([this] {
            for (IGraphicEqualiser *equaliser : equalisers)
                loader.load(equaliser, {Recalled, false, true});
        });
    }

    // Kept as a member so tests can add gangs. The manager sees them after reloadGangs().
    std::shared_ptr<GangTesting::InMemoryGangRepository> gangRecords =
        std::make_shared<GangTesting::InMemoryGangRepository>();
    std::shared_ptr<OrvennaCore::GangManager> gangManager =
        std::make_shared<OrvennaCore::GangManager>(gangRecords, &assembly.state);
    std::shared_ptr<GraphicEqualiserRepository> records = std::make_shared<GraphicEqualiserRepository>();
    std::shared_ptr<GraphicEqualiserBandRepository> bandRecords =
        std::make_shared<GraphicEqualiserBandRepository>();
    GraphicEqualiserDataLoader loader{
        records, std::make_shared<GraphicEqualiserBandDataLoader>(bandRecords, scopeManager), gangManager,
        scopeManager};
    // Borrowed from the session. Index 0 is the one that tests single out.
    std::vector<IGraphicEqualiser *> equalisers;
};

TEST_F(GraphicEqualiserLoaderTest, RecalledOutputTrimIsClampedAndTheRecordKeepsItsValue)
{
    struct Case
    {
        float stored;
        float shown;
    };
    bind();
    // The trim is held to -18 to 18: -20 becomes -18, 25 becomes 18, and 4.5 passes unchanged. The
    // session record is expected to hold the value shown.
    for (const Case &c : {Case{-20.0f, -18.0f}, Case{25.0f, 18.0f}, Case{4.5f, 4.5f}}) {
        SCOPED_TRACE(c.stored);
        // Stored anew for each case, replacing the snapshot records that the previous pass
        // recalled.
        storeSnapshot(equalisers[0], {c.stored, false, 0}, StoredBandGain);
        recall();
        EXPECT_FLOAT_EQ(equalisers[0]->outputTrim(), c.shown);
        EXPECT_FALSE(equalisers[0]->enabled());
        EXPECT_FLOAT_EQ(records->record(equalisers[0], 0)->values().outputTrim, c.shown);
        for (IGraphicEqualiserBand *band : equalisers[0]->bands())
            EXPECT_FLOAT_EQ(band->gain(), StoredBandGain);
    }
}

struct ScopeCase
{
    const char *name;
    // True makes the first equaliser recall safe, so here a set flag holds the recall back.
    bool ownRecordOfFirst;
    // True holds the recall back for all graphic equalisers.
    bool typeWide;
    bool firstRecalled;
    bool secondRecalled;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const ScopeCase &c, std::ostream *out)
{
    *out << c.name;
}

class GraphicEqualiserScopeTest : public GraphicEqualiserLoaderTest,
                                  public ::testing::WithParamInterface<ScopeCase>
{
};

TEST_P(GraphicEqualiserScopeTest, RecallSafeOrTypeWideRecordsKeepSwitchTrimAndBandGains)
{
    const ScopeCase &c = GetParam();
    bind();
    setObjectScope(GraphicEqualiserKind, quint64(equalisers[0]->equaliserNumber()), c.ownRecordOfFirst);
    // Object number 0 with the last argument true addresses the record for the whole kind.
    setObjectScope(GraphicEqualiserKind, 0, c.typeWide, true);
    for (IGraphicEqualiser *equaliser : equalisers)
        storeSnapshot(equaliser, Stored, StoredBandGain);

    recall();

    // The recall-safe state follows the equaliser's own record. In the TypeWide case neither
    // equaliser reports itself safe, yet neither is recalled.
    EXPECT_EQ(equalisers[0]->isSafeEnabled(), c.ownRecordOfFirst);
    EXPECT_FALSE(equalisers[1]->isSafeEnabled());
    // Same order as equalisers, so one index serves both.
    const bool recalled[] = {c.firstRecalled, c.secondRecalled};
    for (size_t i = 0; i < equalisers.size(); ++i) {
        SCOPED_TRACE(i);
        IGraphicEqualiser *equaliser = equalisers[i];
        const GraphicEqualiserValues &expected = recalled[i] ? Stored : Live;
        const float bandGain = recalled[i] ? StoredBandGain : LiveBandGain;
        EXPECT_EQ(equaliser->enabled(), expected.enabled);
        EXPECT_FLOAT_EQ(equaliser->outputTrim(), expected.outputTrim);
        // An equaliser that was held back has its live values written over the snapshot record: a
        // trim stored as 2 reads -6 afterwards.
        EXPECT_EQ(records->record(equaliser, Recalled)->values().enabled, expected.enabled);
        EXPECT_FLOAT_EQ(records->record(equaliser, Recalled)->values().outputTrim, expected.outputTrim);
        for (IGraphicEqualiserBand *band : equaliser->bands()) {
            // Bands take the recall-safe state of their equaliser, so those of the second stay
            // unsafe in all cases.
            EXPECT_EQ(band->isSafeEnabled(), i == 0 && c.ownRecordOfFirst);
            EXPECT_FLOAT_EQ(band->gain(), bandGain);
            EXPECT_FLOAT_EQ(bandRecords->record(band, Recalled)->values().gain, bandGain);
        }
    }
}

// Without records both are recalled. An own record stops just the first, and a type-wide record
// stops both.
INSTANTIATE_TEST_SUITE_P(Records, GraphicEqualiserScopeTest,
                         ::testing::Values(ScopeCase{"NoneSet", false, false, true, true},
                                           ScopeCase{"OwnRecordOfTheFirst", true, false, false, true},
                                           ScopeCase{"TypeWide", false, true, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GraphicEqualiserLoaderTest, GangIdComesFromTheSessionRecordOnlyAndJoinsAnExistingGang)
{
    // Gang 7 is the one gang that exists. Gang 5, used below, is unknown to the manager.
    gangRecords->store(7, 0, QStringLiteral("blue"));
    gangManager->reloadGangs();
    IGraphicEqualiser *ganged = equalisers[0];
    IGraphicEqualiser *unknownGang = equalisers[1];
    records->store(ganged, 0, {Live.outputTrim, Live.enabled, 7});
    records->store(unknownGang, 0, {Live.outputTrim, Live.enabled, 5});

    bind();

    EXPECT_EQ(ganged->gangId(), 7u);
    // gang() gives a weak reference, so it is locked before use and held for the comparison after
    // the recall.
    const auto gang = ganged->gangController()->gang().lock();
    ASSERT_TRUE(gang);
    EXPECT_EQ(gang->id, 7u);
    // The unknown id is kept as stored although no gang is joined.
    EXPECT_EQ(unknownGang->gangId(), 5u);
    EXPECT_TRUE(unknownGang->gangController()->gang().expired());

    // A snapshot's gang id is overwritten with the live one and never applied.
    for (IGraphicEqualiser *equaliser : equalisers)
        storeSnapshot(equaliser, {Stored.outputTrim, Stored.enabled, 9}, StoredBandGain);
    recall();
    EXPECT_EQ(ganged->gangId(), 7u);
    EXPECT_EQ(records->record(ganged, Recalled)->values().gangId, 7u);
    EXPECT_EQ(ganged->gangController()->gang().lock(), gang);
    EXPECT_EQ(unknownGang->gangId(), 5u);
    EXPECT_EQ(records->record(unknownGang, Recalled)->values().gangId, 5u);
}

TEST_F(GraphicEqualiserLoaderTest, GangedBandEditsReachTheRecords)
{
    gangRecords->store(3, 0, QStringLiteral("red"));
    gangManager->reloadGangs();
    // Both session records carry gang 3, so the equalisers are members of the same gang once
    // bound.
    for (IGraphicEqualiser *equaliser : equalisers)
        records->store(equaliser, 0, {Live.outputTrim, Live.enabled, 3});
    bind();

    // Edits one band of the first equaliser. The band at the same index of the second must follow,
    // and the new gain must reach the session and snapshot records of both.
    equalisers[0]->bands().at(4)->setGain(-7.5f);

    for (IGraphicEqualiser *equaliser : equalisers) {
        IGraphicEqualiserBand *band = equaliser->bands().at(4);
        EXPECT_FLOAT_EQ(band->gain(), -7.5f);
        EXPECT_FLOAT_EQ(bandRecords->record(band, 0)->values().gain, -7.5f);
        EXPECT_FLOAT_EQ(bandRecords->record(band, Bound)->values().gain, -7.5f);
    }
}

} // namespace
