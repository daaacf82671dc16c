/*
 * Tests six repositories, for effects, pans, sends, graphic equalisers, their bands and the
 * automixer, against a real session file, with the entities of a complete console as lookup keys.
 * One parameterised test takes each table through the same life of a row: create, change, repeat
 * the change, reopen, find. What differs between tables is packed into a `TableCase` of functions.
 * The other tests cover value kinds, ids and start values, and the matching of keys. Changes
 * travel from a record's setter to the database thread, so the file and the statement trace are
 * read after a drain.
 */
#include "tests/database/repositories/RepositoryTestSupport.h"

#include "tests/support/ConsoleAssembly.h"

#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"
#include "database/repositories/instances/SqlAutomixerDataRepository.h"
#include "database/repositories/instances/SqlChannelBusSendRepository.h"
#include "database/repositories/instances/SqlEffectRepository.h"
#include "database/repositories/instances/SqlGraphicEqualiserBandRepository.h"
#include "database/repositories/instances/SqlGraphicEqualiserRepository.h"
#include "database/repositories/instances/SqlPanRepository.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSends.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/blocks/IGraphicEqualiserModel.h"
#include "model/blocks/IPanner.h"
#include "model/channels/IInputChannel.h"
#include "model/effects/DelayUnit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace OrvennaDatabase;
using namespace OrvennaCore;
using Orvenna::Database::ISqlDataItem;
using RepositoryTest::RecordingCopier;

namespace {

// The effect, pan, send, graphic-equaliser and automixer tables over one real console.
class SqlConsoleTablesTest : public RepositoryTest::WorkerFixture
{
protected:
    // The session belongs to the console created under `owner` and is kept here as a plain
    // pointer. The repositories already exist at this point, as member initialisers run before the
    // body, and they depend on the database alone.
    SqlConsoleTablesTest()
    {
        qRegisterMetaType<ISession *>();
        session = c.consoleFactory.createConsole(&owner)->session();
        c.state.applySessionDefaults();
    }

    // Attaches the listener to the six repositories before the session opens. The channel rows
    // have to come after `open`, because `exec` needs a live connection and the rows refer to
    // snapshots that `open` has seeded.
    void SetUp() override
    {
        for (auto *repository : std::initializer_list<ISnapshotAwareRepository *>{
                 &effects, &pans, &sends, &equalisers, &bands, &automixers})
            repository->setSession(&listener);
        open();
        // Parent rows of the pan and send rows: input channels 1 and 2 of snapshots 1 to 3.
        exec("INSERT INTO Channel (id, snapshotId, channelNumber, type) VALUES (1, 1, 1, 0), (2, 1, 2, 0), "
             "(3, 2, 1, 0), (4, 2, 2, 0), (5, 3, 1, 0), (6, 3, 2, 0)");
    }

    // Drains first, so writes still waiting reach the file before it is opened again. A find after
    // this call shows what was stored, not what a record held in memory.
    void reopen()
    {
        drain();
        worker.openSession(false).get();
    }

    // Works for any numeric column, booleans included, since the value is read as a floating-point
    // number. If no row has the id, the result is the -1 that `realOf` starts with.
    double valueOf(const std::string &table, const std::string &column, quint64 id)
    {
        return realOf("SELECT " + column + " AS v FROM " + table + " WHERE id = " + std::to_string(id));
    }

    // Effects, equalisers and bands are addressed by their position in the session's lists, from
    // 0. The number stored as a key is asked of the entity itself where a test needs it.
    IEffect *effect(int index) const { return session->effects()[index]; }
    IGraphicEqualiser *equaliser(int index) const
    {
        return session->graphicEqualiserModel()->equaliserAt(index);
    }
    Orvenna::Core::IGraphicEqualiserBand *band(int equaliserIndex, int bandIndex) const
    {
        return equaliser(equaliserIndex)->bands()[bandIndex];
    }
    // Channel numbers start at 1, unlike the positions used by the other helpers.
    IInputChannel *input(int number) const { return session->inputChannels()[number - 1]; }
    // Mixes both ways of counting: `number` is a channel number from 1, `bus` a position from 0.
    // `send(2, 3)` is the fourth send of channel 2.
    IChannelBusSend *send(int number, int bus) const { return input(number)->busSends()->sends()[bus]; }

    TestSupport::ConsoleAssembly c;
    QObject owner;
    ISession *session = nullptr;

    // No identity provider is passed in, unlike for repositories that share a table; each of these
    // six has a table to itself and counts its own ids.
    SqlEffectRepository effects{&database};
    SqlPanRepository pans{&database};
    SqlChannelBusSendRepository sends{&database};
    SqlGraphicEqualiserRepository equalisers{&database};
    SqlGraphicEqualiserBandRepository bands{&database};
    Orvenna::Database::SqlAutomixerDataRepository automixers{&database};
    RepositoryTest::RecordingChangeListener listener;
};

// One table's entity A, a second entity B that must never match A's record, and one value
// column reached through the record interface.
struct TableCase
{
    // `column` also gives the name of the saved twin by adding `_saved`, so it must be a column
    // that has one.
    std::string table;
    std::string column;
    // Creates A's record in the snapshot; the copier sets the column to `copied`.
    std::function<std::shared_ptr<ISqlDataItem>(quint64 snapshot, float copied)> createA;
    // Sets A's record's column through its setter.
    std::function<void(ISqlDataItem *record, float value)> set;
    // A's record in the snapshot, and its column value; null when missing.
    std::function<std::shared_ptr<ISqlDataItem>(quint64 snapshot, float *value)> findA;
    // Whether B finds a record in the snapshot; empty for a table of one row per snapshot.
    std::function<bool(quint64 snapshot)> findsB;
};

// Casts across from the data interface to the item interface, which offers `id` and `snapshotId`.
// The result shares ownership with the argument, and a null record stays null, so callers can test
// the result for a missing row.
template <typename Data> std::shared_ptr<ISqlDataItem> sqlItem(const std::shared_ptr<Data> &record)
{
    return std::dynamic_pointer_cast<ISqlDataItem>(record);
}

// Creates through the repository with a copier that fills the record, and checks the force.
template <typename Repository, typename Entity, typename Data>
std::shared_ptr<ISqlDataItem> createWith(Repository &repository, Entity *entity, quint64 snapshot,
                                         std::function<void(Data &)> fill)
{
    // `Data` cannot be deduced from a lambda passed as a `std::function`, which is why callers
    // spell out the three types. An empty `fill` is allowed: the copier skips it and the record
    // keeps its start values.
    RecordingCopier<Entity, Data> copier(std::move(fill));
    const auto record = repository.create(entity, snapshot, copier);
    // Expects exactly one copy, forced for snapshot 0 and not for others: snapshot 2 must give
    // {false}, snapshot 0 {true}. This is an EXPECT because a fatal assertion cannot be used in a
    // function that returns a value.
    EXPECT_EQ(copier.forces, std::vector<bool>{snapshot == 0});
    return sqlItem(record);
}

// Writes to `value` when a record was found and a target was given, so after a miss the caller's
// variable is unchanged. The find passes true as its last argument, and the parameterised test
// relies on that to get back a value that was never saved.
template <typename Repository, typename Entity, typename Read>
std::shared_ptr<ISqlDataItem> findWith(Repository &repository, Entity *entity, quint64 snapshot, float *value,
                                       Read read)
{
    const auto record = repository.find(entity, snapshot, true);
    if (record && value)
        *value = read(*record);
    return sqlItem(record);
}

// The parameter is an index from 0 to 5 that selects the table; the fixture underneath is built
// anew for each one.
class ConsoleTableTest : public SqlConsoleTablesTest, public ::testing::WithParamInterface<int>
{
protected:
    // Builds the functions for the chosen table. They capture `this`, so they are valid as long as
    // the fixture lives. The `set` functions cast the record to the table's data interface without
    // a null check, so they must be given a record that came from the same case. The order of the
    // cases has to match `tableNames`, which labels the tests by the same index.
    TableCase tableCase()
    {
        switch (GetParam()) {
        case 0:
            // Effect has a single key besides the snapshot, so a neighbouring effect is enough as
            // B.
            return {"Effect",
                    "dryWetMix",
                    [this](quint64 s, float v) {
                        return createWith<SqlEffectRepository, IEffect, IEffectData>(
                            effects, effect(2), s, [v](IEffectData &d) { d.setDryWetMix(v); });
                    },
                    [](ISqlDataItem *r, float v) { dynamic_cast<IEffectData *>(r)->setDryWetMix(v); },
                    [this](quint64 s, float *v) {
                        return findWith(effects, effect(2), s, v,
                                        [](IEffectData &d) { return d.dryWetMix(); });
                    },
                    [this](quint64 s) { return effects.find(effect(3), s, true) != nullptr; }};
        case 1:
            return {"Pan", "balance",
                    [this](quint64 s, float v) {
                        // Channel 1 needs its row in Channel, which `SetUp` provides for snapshots
                        // 1 to 3.
                        return createWith<SqlPanRepository, Orvenna::Core::IPanner, IPanData>(
                            pans, input(1)->panner(), s, [v](IPanData &d) { d.setBalance(v); });
                    },
                    [](ISqlDataItem *r, float v) { dynamic_cast<IPanData *>(r)->setBalance(v); },
                    [this](quint64 s, float *v) {
                        return findWith(pans, input(1)->panner(), s, v,
                                        [](IPanData &d) { return d.balance(); });
                    },
                    // The panner of a send of the same channel differs by parent and pan type.
                    [this](quint64 s) { return pans.find(send(1, 0)->panner(), s, true) != nullptr; }};
        case 2:
            return {
                "ChannelBusSend",
                "gainInAuxMode",
                [this](quint64 s, float v) {
                    return createWith<SqlChannelBusSendRepository, IChannelBusSend, IChannelBusSendData>(
                        sends, send(2, 3), s, [v](IChannelBusSendData &d) { d.setGainInAuxMode(v); });
                },
                [](ISqlDataItem *r, float v) { dynamic_cast<IChannelBusSendData *>(r)->setGainInAuxMode(v); },
                [this](quint64 s, float *v) {
                    return findWith(sends, send(2, 3), s, v,
                                    [](IChannelBusSendData &d) { return d.gainInAuxMode(); });
                },
                [this](quint64 s) {
                    // Changes one key at a time: another bus of the same channel, then the same
                    // bus of another channel. A lookup that ignored either key would find A's
                    // record.
                    return sends.find(send(2, 4), s, true) || sends.find(send(1, 3), s, true);
                }};
        case 3:
            return {
                "GraphicEqualiser",
                "outputTrim",
                [this](quint64 s, float v) {
                    return createWith<SqlGraphicEqualiserRepository, IGraphicEqualiser,
                                      IGraphicEqualiserData>(
                        equalisers, equaliser(4), s, [v](IGraphicEqualiserData &d) { d.setOutputTrim(v); });
                },
                [](ISqlDataItem *r, float v) { dynamic_cast<IGraphicEqualiserData *>(r)->setOutputTrim(v); },
                [this](quint64 s, float *v) {
                    return findWith(equalisers, equaliser(4), s, v,
                                    [](IGraphicEqualiserData &d) { return d.outputTrim(); });
                },
                [this](quint64 s) { return equalisers.find(equaliser(5), s, true) != nullptr; }};
        case 4:
            return {
                "GraphicEqualiserBand", "gain",
                [this](quint64 s, float v) {
                    return createWith<SqlGraphicEqualiserBandRepository, Orvenna::Core::IGraphicEqualiserBand,
                                      IGraphicEqualiserBandData>(
                        bands, band(1, 5), s, [v](IGraphicEqualiserBandData &d) { d.setGain(v); });
                },
                [](ISqlDataItem *r, float v) { dynamic_cast<IGraphicEqualiserBandData *>(r)->setGain(v); },
                [this](quint64 s, float *v) {
                    return findWith(bands, band(1, 5), s, v,
                                    [](IGraphicEqualiserBandData &d) { return d.gain(); });
                },
                // The same band of another equaliser and another band of the same one.
                [this](quint64 s) {
                    // Again one key differs at a time, so both equaliser number and band number
                    // have to take part in the match.
                    return bands.find(band(2, 5), s, true) || bands.find(band(1, 6), s, true);
                }};
        default:
            // Covers index 5. The automixer has one row per snapshot and so no second entity; the
            // empty braces at the end leave `findsB` unset.
            return {"Automixer",
                    "mixerAFloor",
                    [this](quint64 s, float v) {
                        return createWith<Orvenna::Database::SqlAutomixerDataRepository,
                                          Orvenna::Core::IAutomixer, Orvenna::Core::IAutomixerData>(
                            automixers, c.automixer.get(), s,
                            [v](Orvenna::Core::IAutomixerData &d) { d.setMixerAFloor(v); });
                    },
                    [](ISqlDataItem *r, float v) {
                        dynamic_cast<Orvenna::Core::IAutomixerData *>(r)->setMixerAFloor(v);
                    },
                    [this](quint64 s, float *v) {
                        return findWith(automixers, c.automixer.get(), s, v,
                                        [](Orvenna::Core::IAutomixerData &d) { return d.mixerAFloor(); });
                    },
                    {}};
        }
    }
};

TEST_P(ConsoleTableTest, CreatesFindsByKeyAndWritesOneUpdatePerChange)
{
    // The case is made in the test body, after `SetUp`, when the session's entities and the open
    // file are there for its functions to use.
    const TableCase t = tableCase();
    const std::string saved = t.column + "_saved";

    // A new row writes the copied value into both twins.
    const auto created = t.createA(2, -4.5f);
    ASSERT_TRUE(created);
    // The table was empty, so the first id is 1, and the SQL checks below can use it directly.
    EXPECT_EQ(created->id(), 1u);
    drain();
    // -4.5 and 7.25 are sums of powers of two, so they survive the way from float to the file's
    // double unchanged and can be compared exactly.
    EXPECT_DOUBLE_EQ(valueOf(t.table, t.column, 1), -4.5);
    EXPECT_DOUBLE_EQ(valueOf(t.table, saved, 1), -4.5);
    // Creating a row is not reported as a change, since live and saved values agree.
    EXPECT_TRUE(listener.changes().empty());

    // One change, one UPDATE of the row; the saved twin stays.
    traceStatements();
    // The trace starts after the insert has run, so it counts what this setter causes and nothing
    // earlier.
    t.set(created.get(), 7.25f);
    drain();
    EXPECT_EQ(tracedCount("UPDATE " + t.table + " SET"), 1);
    EXPECT_DOUBLE_EQ(valueOf(t.table, t.column, 1), 7.25);
    EXPECT_DOUBLE_EQ(valueOf(t.table, saved, 1), -4.5);
    // One report, carrying the snapshot of the changed record.
    EXPECT_EQ(listener.changes(), std::vector<quint64>{2});
    // Setting the value the record already has must write nothing, so the count stays at 1 after
    // another drain.
    t.set(created.get(), 7.25f);
    drain();
    EXPECT_EQ(tracedCount("UPDATE " + t.table + " SET"), 1);

    // Read back from the file by the entity's keys, in its own snapshot only.
    reopen();
    // Starts at a value other than 7.25, so the comparison below can succeed only if the find has
    // written to it.
    float value = 0.0f;
    const auto found = t.findA(2, &value);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id(), 1u);
    EXPECT_EQ(found->snapshotId(), 2u);
    // The live value comes back, not the -4.5 of the saved twin, although the snapshot was never
    // saved.
    EXPECT_FLOAT_EQ(value, 7.25f);
    EXPECT_FALSE(t.findA(3, nullptr));
    // Calling an empty `std::function` throws, so the automixer, which has no B, skips this check.
    if (t.findsB) {
        EXPECT_FALSE(t.findsB(2));
    }
}

// Every value kind of these tables comes back from the file as set, out-of-range
// enumerations and gang ids with the top bit set included.
TEST_F(SqlConsoleTablesTest, ValueKindsRoundTripThroughTheFile)
{
    // SQLite integers are signed and end at 9223372036854775807; this value lies above that, so
    // getting it back equal shows that the top bit is not lost.
    const quint64 gang = 0xFEDCBA9876543210ull;
    createWith<SqlEffectRepository, IEffect, IEffectData>(effects, effect(0), 1, [](IEffectData &d) {
        d.setEffectType(EffectType(3));
        d.setUnit(DelayUnit(77));
        d.setHighPassFrequency(-123456);
        d.setEchoes(7);
        d.setGlobalTapTempoEnabled(true);
        d.setLeftDelay(0.125f);
        d.setOffset(-2.5f);
        // 0.3 has no exact binary form, unlike 0.125 and -2.5, so this checks a rounded float as
        // well.
        d.setWidth(0.3f);
    });
    createWith<SqlPanRepository, Orvenna::Core::IPanner, IPanData>(pans, input(2)->panner(), 1,
                                                                   [](IPanData &d) { d.setLcrBlend(0.3f); });
    createWith<SqlChannelBusSendRepository, IChannelBusSend, IChannelBusSendData>(
        sends, send(1, 24), 1, [](IChannelBusSendData &d) {
            d.setSendPosition(PreMute);
            d.setPanLinked(true);
            d.setEnabledInAuxMode(true);
        });
    createWith<SqlGraphicEqualiserRepository, IGraphicEqualiser, IGraphicEqualiserData>(
        equalisers, equaliser(15), 1, [gang](IGraphicEqualiserData &d) {
            d.setGangId(gang);
            // The start value is true, so reading false later proves that the setter's value was
            // stored.
            d.setEnabled(false);
        });
    createWith<Orvenna::Database::SqlAutomixerDataRepository, Orvenna::Core::IAutomixer,
               Orvenna::Core::IAutomixerData>(automixers, c.automixer.get(), 1,
                                              [](Orvenna::Core::IAutomixerData &d) {
                                                  // Sets values of mixer B alone; that mixer A still
                                                  // reads as disabled at the end shows the two are not
                                                  // mixed up.
                                                  d.setMixerBEnabled(true);
                                                  d.setMixerBFloor(-80.5f);
                                              });
    // From here on the records are built from the file's rows, not taken over from the creation
    // above.
    reopen();

    const auto effectRecord = effects.find(effect(0), 1, true);
    ASSERT_TRUE(effectRecord);
    EXPECT_EQ(effectRecord->effectType(), EffectType(3));
    EXPECT_EQ(effectRecord->unit(), DelayUnit(77));
    EXPECT_EQ(effectRecord->highPassFrequency(), -123456);
    EXPECT_EQ(effectRecord->echoes(), 7);
    EXPECT_TRUE(effectRecord->globalTapTempoEnabled());
    EXPECT_EQ(effectRecord->leftDelay(), 0.125f);
    EXPECT_EQ(effectRecord->offset(), -2.5f);
    // Exact comparison is right for floats here: each float fits a double without loss and narrows
    // back to the same float.
    EXPECT_EQ(effectRecord->width(), 0.3f);
    // Never set above, so this is the start value, which was stored with the rest of the row.
    EXPECT_EQ(effectRecord->lowPassFrequency(), 20000);
    const auto panRecord = pans.find(input(2)->panner(), 1, true);
    ASSERT_TRUE(panRecord);
    EXPECT_EQ(panRecord->lcrBlend(), 0.3f);
    const auto sendRecord = sends.find(send(1, 24), 1, true);
    ASSERT_TRUE(sendRecord);
    EXPECT_EQ(sendRecord->sendPosition(), PreMute);
    EXPECT_TRUE(sendRecord->panLinked());
    EXPECT_TRUE(sendRecord->enabledInAuxMode());
    const auto equaliserRecord = equalisers.find(equaliser(15), 1, true);
    ASSERT_TRUE(equaliserRecord);
    EXPECT_EQ(equaliserRecord->gangId(), gang);
    EXPECT_FALSE(equaliserRecord->enabled());
    const auto automixerRecord = automixers.find(c.automixer.get(), 1, true);
    ASSERT_TRUE(automixerRecord);
    EXPECT_TRUE(automixerRecord->mixerBEnabled());
    EXPECT_EQ(automixerRecord->mixerBFloor(), -80.5f);
    EXPECT_FALSE(automixerRecord->mixerAEnabled());

    // Loaded rows are unmodified: saving the snapshot rewrites nothing.
    traceStatements();
    // The trace was installed after the finds, so it sees what saving causes. The search text is
    // just the start of the statement and therefore matches an update of any table.
    for (auto *repository : std::initializer_list<ISnapshotAwareRepository *>{
             &effects, &pans, &sends, &equalisers, &bands, &automixers})
        repository->snapshotSaved(1);
    drain();
    EXPECT_EQ(tracedCount("UPDATE"), 0);
}

// Each table counts its own ids; new rows carry their start values in both twins.
TEST_F(SqlConsoleTablesTest, EachTableNumbersItsOwnRowsFromItsLargestId)
{
    // Gives two tables different largest ids and leaves the band table empty, so the next ids must
    // be 6, 41 and 1. A counter shared between tables would fail at least one of them.
    exec("INSERT INTO GraphicEqualiser (id, snapshotId, equaliserNumber) VALUES (5, 1, 0)");
    exec("INSERT INTO Effect (id, snapshotId, effectNumber) VALUES (40, 1, 0)");
    const auto equaliserRecord =
        createWith<SqlGraphicEqualiserRepository, IGraphicEqualiser, IGraphicEqualiserData>(
            equalisers, equaliser(3), 2, {});
    const auto bandRecord =
        createWith<SqlGraphicEqualiserBandRepository, Orvenna::Core::IGraphicEqualiserBand,
                   IGraphicEqualiserBandData>(bands, band(3, 31), 2, {});
    // Uses snapshot 0, where `createWith` expects a forced copy; the other two records are created
    // in snapshot 2 without force.
    const auto effectRecord =
        createWith<SqlEffectRepository, IEffect, IEffectData>(effects, effect(1), 0, {});
    ASSERT_TRUE(equaliserRecord && bandRecord && effectRecord);
    EXPECT_EQ(equaliserRecord->id(), 6u);
    EXPECT_EQ(bandRecord->id(), 1u);
    EXPECT_EQ(effectRecord->id(), 41u);
    drain();

    struct Start
    {
        std::string table;
        quint64 id;
        std::string column;
        // For a value kept as a float this has to be the float widened to double: 0.004f is about
        // 0.00400000019, too far from the double 0.004 for EXPECT_DOUBLE_EQ. Whole numbers need no
        // such cast.
        double value;
    };
    const Start starts[] = {
        {"GraphicEqualiser", 6, "enabled", 1.0},
        {"GraphicEqualiser", 6, "outputTrim", 0.0},
        {"GraphicEqualiser", 6, "gangId", 0.0},
        {"GraphicEqualiserBand", 1, "gain", 0.0},
        {"Effect", 41, "highPassFrequency", 20.0},
        {"Effect", 41, "lowPassFrequency", 20000.0},
        {"Effect", 41, "earlyReflections", -150.0},
        {"Effect", 41, "damping", 100.0},
        {"Effect", 41, "lowFrequency", 30.0},
        {"Effect", 41, "midFrequency", 200.0},
        {"Effect", 41, "crossFrequency", 2000.0},
        {"Effect", 41, "leftDelay", double(0.004f)},
        {"Effect", 41, "rightDelay", double(0.004f)},
        {"Effect", 41, "leftModulationRate", double(0.05f)},
        {"Effect", 41, "width", -1.0},
        {"Effect", 41, "globalTapTempoEnabled", 0.0},
    };
    for (const Start &start : starts) {
        // Checks the live column and then its twin, and names the column in the failure message
        // because all entries share these two lines.
        EXPECT_DOUBLE_EQ(valueOf(start.table, start.column, start.id), start.value) << start.column;
        EXPECT_DOUBLE_EQ(valueOf(start.table, start.column + "_saved", start.id), start.value)
            << start.column;
    }
    // The expected keys are asked of the entities, so the test does not assume that a stored
    // number equals a position in a list.
    EXPECT_EQ(intOf("SELECT equaliserNumber FROM GraphicEqualiserBand WHERE id = 1"),
              equaliser(3)->equaliserNumber());
    EXPECT_EQ(intOf("SELECT bandNumber FROM GraphicEqualiserBand WHERE id = 1"), band(3, 31)->bandIndex());
}

// Stored rows of neighbouring keys: each entity finds the row of its own keys only.
TEST_F(SqlConsoleTablesTest, FindTakesTheRowOfTheEntitysOwnKeys)
{
    const auto number = [](int value) { return std::to_string(value); };
    // Takes the stored numbers from the entities, so the rows inserted below fit them however they
    // are counted.
    const auto e1 = number(equaliser(1)->equaliserNumber());
    const auto e2 = number(equaliser(2)->equaliserNumber());
    const auto e5 = number(equaliser(5)->equaliserNumber());
    const auto b1 = number(band(1, 1)->bandIndex());
    const auto b5 = number(band(1, 5)->bandIndex());
    // Rows 11 and 13 have crossed keys, equaliser 1 with band 5 and equaliser 5 with band 1, so a
    // lookup that swapped the two numbers would return the wrong id. Row 12 shares its band number
    // with row 11.
    exec("INSERT INTO GraphicEqualiserBand (id, snapshotId, equaliserNumber, bandNumber) VALUES (11, 1, " +
         e1 + ", " + b5 + "), (12, 1, " + e2 + ", " + b5 + "), (13, 1, " + e5 + ", " + b1 + ")");
    exec("INSERT INTO Effect (id, snapshotId, effectNumber) VALUES (21, 1, " + number(effect(4)->number()) +
         "), (22, 1, " + number(effect(5)->number()) + ")");
    // Crosswise again: channel 1 with bus position 2 and channel 2 with position 1. The pairs 1-1
    // and 2-2 have no row, so matching a single key would give a false hit.
    exec("INSERT INTO ChannelBusSend (id, snapshotId, channelNumber, channelType, busId) VALUES (31, 1, 1, "
         "0, " +
         number(send(1, 2)->busNumber()) + "), (32, 1, 2, 0, " + number(send(2, 1)->busNumber()) + ")");
    // Turns a missing record into 0, which no row inserted here has as its id.
    const auto idOf = [](const auto &record) { return record ? sqlItem(record)->id() : 0; };

    // `what` names the lookup in a failure message. The functions capture by reference and run in
    // the loop below, while the locals they use still exist.
    struct Lookup
    {
        const char *what;
        std::function<quint64()> find;
        quint64 id;
    };
    const Lookup lookups[] = {
        {"band 5 of equaliser 1", [&] { return idOf(bands.find(band(1, 5), 1, true)); }, 11},
        {"band 5 of equaliser 2", [&] { return idOf(bands.find(band(2, 5), 1, true)); }, 12},
        {"band 1 of equaliser 5", [&] { return idOf(bands.find(band(5, 1), 1, true)); }, 13},
        {"band 1 of equaliser 1", [&] { return idOf(bands.find(band(1, 1), 1, true)); }, 0},
        {"effect 4", [&] { return idOf(effects.find(effect(4), 1, true)); }, 21},
        {"effect 5", [&] { return idOf(effects.find(effect(5), 1, true)); }, 22},
        {"effect 6", [&] { return idOf(effects.find(effect(6), 1, true)); }, 0},
        {"send 1 to bus 2", [&] { return idOf(sends.find(send(1, 2), 1, true)); }, 31},
        {"send 2 to bus 1", [&] { return idOf(sends.find(send(2, 1), 1, true)); }, 32},
        {"send 1 to bus 1", [&] { return idOf(sends.find(send(1, 1), 1, true)); }, 0},
        {"send 2 to bus 2", [&] { return idOf(sends.find(send(2, 2), 1, true)); }, 0},
        {"no effect", [&] { return idOf(effects.find(nullptr, 1, true)); }, 0},
    };
    for (const Lookup &lookup : lookups)
        EXPECT_EQ(lookup.find(), lookup.id) << lookup.what;
    // Twelve lookups cause three loads, one each for bands, effects and sends in snapshot 1; hits,
    // misses and the null entity add none. The record is not cleared in this test, so the count
    // covers everything since the fixture was built.
    EXPECT_EQ(database.loads().size(), 3u);
}

// Position in this list is the test parameter, so the order must follow the cases in `tableCase`,
// with Automixer last for the default branch.
const char *const tableNames[] = {
    "Effect", "Pan", "ChannelBusSend", "GraphicEqualiser", "GraphicEqualiserBand", "Automixer"};

// `Range` leaves out its end, so the parameters are 0 to 5. A new table needs a larger end, a case
// and a name together.
INSTANTIATE_TEST_SUITE_P(Tables, ConsoleTableTest, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ within the suite, which the table names satisfy.
                             return std::string(tableNames[info.param]);
                         });

} // namespace
