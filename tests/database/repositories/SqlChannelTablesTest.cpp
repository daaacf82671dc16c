/*
 * Runs channel and block repositories against a real worker and session file, to check how input,
 * bus and control group channels share the table Channel and how input, equaliser and dynamics
 * blocks keep rows of their own. A console's channels, built in memory, serve as the lookup keys.
 * Values go in through plain SQL, a copier or a record's setter, reach the file on the database
 * thread, and are read back with SQL or another find. Writes run later than the call that causes
 * them, so a test drains the worker before it looks at the file.
 */
#include "tests/database/repositories/RepositoryTestSupport.h"

#include "tests/support/ChannelAssembly.h"

#include "database/IdentityProvider.h"
#include "database/repositories/instances/SqlBusChannelRepository.h"
#include "database/repositories/instances/SqlControlGroupChannelRepository.h"
#include "database/repositories/instances/SqlEqualiserBandRepository.h"
#include "database/repositories/instances/SqlEqualiserRepository.h"
#include "database/repositories/instances/SqlInputChannelRepository.h"
#include "database/repositories/instances/SqlInputRepository.h"
#include "database/repositories/instances/SqlKeyedDynamicsRepository.h"
#include "database/repositories/instances/SqlMultiBandDynamicsRepository.h"
#include "database/repositories/instances/SqlSoloChannelRepository.h"
#include "model/ConsoleState.h"
#include "model/blocks/Automixer.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMultiBandDynamics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

using namespace OrvennaDatabase;
using namespace OrvennaCore;
using RepositoryTest::RecordingCopier;
using std::chrono::milliseconds;

namespace {

// The four views of table Channel and two block tables over one real console's channels.
class SqlChannelTablesTest : public RepositoryTest::WorkerFixture
{
protected:
    // `state` is declared before `automixer`, so it is fully constructed when the automixer takes
    // its address. The base class has already started the worker, and the repositories exist too,
    // before this body adds the entities.
    SqlChannelTablesTest() : state(nullptr), automixer(std::make_shared<Orvenna::Core::Automixer>(&state))
    {
        // Makes these types known to Qt's meta-type system, which looks up argument types by name
        // when a signal is queued; done before the factories build the objects.
        qRegisterMetaType<IInputChannel *>();
        qRegisterMetaType<IBusChannel *>();
        qRegisterMetaType<ISoloChannel *>();
        qRegisterMetaType<IControlGroupChannel *>();
        qRegisterMetaType<BusMode>();
        assembly.busFactory->createBuses(&parent);
        inputChannels = assembly.listFactory->createInputChannels(&state, automixer, &parent);
        busChannels = assembly.listFactory->createBusChannels(&state, &parent);
        groupChannels = assembly.listFactory->createControlGroupChannels(&state, &parent);
    }

    // The listener is attached before `open`, so no change made in the session can come before it.
    // The solo and block repositories get none, as no test here looks at their reports.
    void SetUp() override
    {
        inputs.setSession(&listener);
        groups.setSession(&listener);
        buses.setSession(&listener);
        open();
    }

    // Asks SQLite for the storage class of the one stored value, which can differ from row to row
    // whatever type the column declares. The callback writes into a local by reference, so `get`
    // has to return before `text` is read. Without a matching row the result is an empty string.
    std::string typeOf(const std::string &column, int id)
    {
        std::string text;
        worker
            .load(
                "SELECT typeof(" + column + ") AS v FROM Channel WHERE id = " + std::to_string(id),
                [&text](const Orvenna::Database::SqLiteRow &row) { text = row.getString("v"); }, [] {})
            .get();
        return text;
    }

    // Takes the channel number, which starts at 1, so `input(3)` is element 2. The tests index the
    // other lists directly: `groupChannels[3]` matches the row with channelNumber 3, but
    // `busChannels[0]` the one with channelNumber 1.
    IInputChannel *input(int number) const { return inputChannels[number - 1]; }

    TestSupport::ChannelAssembly assembly;
    // Members are destroyed in reverse order, so `parent`, with the QObject children it still has,
    // goes before the automixer and this state.
    ConsoleState state;
    std::shared_ptr<Orvenna::Core::IAutomixer> automixer;
    QObject parent;
    QVector<IInputChannel *> inputChannels;
    BusChannelSet busChannels;
    QVector<IControlGroupChannel *> groupChannels;

    // One provider serves the four channel repositories because their rows share one id column;
    // with a counter each, two of them could hand out the same id.
    std::shared_ptr<Orvenna::Database::IIdentityProvider> channelIds =
        std::make_shared<Orvenna::Database::IdentityProvider>("Channel", &database);
    // Shared by the multi-band and keyed repositories, which both write to Dynamics.
    std::shared_ptr<Orvenna::Database::IIdentityProvider> dynamicsIds =
        std::make_shared<Orvenna::Database::IdentityProvider>("Dynamics", &database);
    SqlInputChannelRepository inputs{&database, channelIds};
    SqlBusChannelRepository buses{&database, channelIds};
    SqlControlGroupChannelRepository groups{&database, channelIds};
    SqlSoloChannelRepository solos{&database, channelIds};
    SqlMultiBandDynamicsRepository multiBand{&database, dynamicsIds};
    SqlKeyedDynamicsRepository keyed{&database, dynamicsIds};
    SqlInputRepository inputBlocks{&database};
    SqlEqualiserRepository equalisers{&database};
    SqlEqualiserBandRepository equaliserBands{&database};
    RepositoryTest::RecordingChangeListener listener;
};

TEST_F(SqlChannelTablesTest, EachViewOfTheSharedTableSeesOnlyItsRows)
{
    // Both rows hold channel 3 of snapshot 1 and differ in type, 0 for the input and 2 for the
    // control group, so a lookup that ignored the type could return the wrong one.
    exec("INSERT INTO Channel (id, snapshotId, channelNumber, type, gain, gain_saved) VALUES "
         "(41, 1, 3, 0, -6.0, -6.0), (40, 1, 3, 2, 0.0, 0.0)");
    database.clear();

    const auto record = std::dynamic_pointer_cast<SqlInputChannelData>(inputs.find(input(3), 1, true));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->id(), 41u);
    EXPECT_FLOAT_EQ(record->gain(), -6.0f);
    // The statement names snapshot and type but no channel number: one load brings in the
    // snapshot's rows of this type, and the entity is matched among them afterwards. The second
    // find therefore returns the same record object and the count stays at 1.
    EXPECT_EQ(database.loads(),
              std::vector<std::string>{"SELECT * FROM Channel WHERE snapshotId = 1 AND type = 0"});
    EXPECT_EQ(inputs.find(input(3), 1, true), record);
    EXPECT_EQ(database.loads().size(), 1u);

    const auto group = groups.find(groupChannels[3], 1, true);
    ASSERT_TRUE(group);
    EXPECT_EQ(std::dynamic_pointer_cast<SqlControlGroupChannelData>(group)->id(), 40u);
    // Bus rows have type 1 and there is none, so the result is null although channel 3 has rows of
    // two other types.
    EXPECT_FALSE(buses.find(busChannels.busChannels[2], 1, true));

    // A snapshot without rows is read once.
    database.clear();
    EXPECT_FALSE(inputs.find(input(3), 2, true));
    EXPECT_FALSE(inputs.find(input(3), 2, true));
    EXPECT_EQ(database.loads().size(), 1u);
}

TEST_F(SqlChannelTablesTest, ViewsOfOneTableDrawIdsFromOneProvider)
{
    // With 60 as the largest id in Channel, the input record gets 61 and the master bus 62,
    // although two repositories ask and the new rows belong to another snapshot.
    exec("INSERT INTO Channel (id, snapshotId, channelNumber, type) VALUES (60, 1, 40, 0)");
    RecordingCopier<IInputChannel, IInputChannelData> inputCopier;
    RecordingCopier<IBusChannel, IBusChannelData> busCopier;
    RecordingCopier<IKeyedDynamics, IKeyedDynamicsData> keyedCopier;
    RecordingCopier<IMultiBandDynamics, IMultiBandDynamicsData> multiBandCopier;

    const auto first =
        std::dynamic_pointer_cast<SqlInputChannelData>(inputs.create(input(7), 2, inputCopier));
    const auto master =
        std::dynamic_pointer_cast<SqlBusChannelData>(buses.create(busChannels.masterChannel, 2, busCopier));
    ASSERT_TRUE(first && master);
    EXPECT_EQ(first->id(), 61u);
    EXPECT_EQ(master->id(), 62u);
    EXPECT_EQ(master->channelType(), MasterChannelType);
    EXPECT_EQ(inputCopier.forces, std::vector<bool>{false});

    const auto keyedRecord = std::dynamic_pointer_cast<SqlKeyedDynamicsData>(
        keyed.create(input(7)->keyedDynamics(), 2, keyedCopier));
    const auto multiBandRecord = std::dynamic_pointer_cast<SqlMultiBandDynamicsData>(
        multiBand.create(input(7)->multiBandDynamics(), 2, multiBandCopier));
    ASSERT_TRUE(keyedRecord && multiBandRecord);
    // Dynamics is empty at first, so its ids begin at 1, independent of those in Channel. Its two
    // kinds of rows are told apart by dynamicsType, 1 for keyed and 0 for multi-band.
    EXPECT_EQ(keyedRecord->id(), 1u);
    EXPECT_EQ(multiBandRecord->id(), 2u);
    drain();
    EXPECT_EQ(intOf("SELECT type FROM Channel WHERE id = 62"), int(MasterChannelType));
    EXPECT_EQ(intOf("SELECT dynamicsType FROM Dynamics WHERE id = 1"), 1);
    EXPECT_EQ(intOf("SELECT dynamicsType FROM Dynamics WHERE id = 2"), 0);
    // The copiers in this test fill nothing, so this and the mode below are start values of the
    // records, already present in the saved twins of a new row.
    EXPECT_EQ(intOf("SELECT soloTargetBus_saved FROM Channel WHERE id = 61"), 1);
    EXPECT_EQ(intOf("SELECT mode_saved FROM Dynamics WHERE id = 1"), 2);

    // A reopened file is counted again from its own largest id.
    exec("INSERT INTO Channel (id, snapshotId, channelNumber, type) VALUES (70, 1, 41, 0)");
    // Row 70 was inserted by plain SQL, past the provider, whose last id was 62. After the
    // reopening the next record gets 71, not 63.
    worker.openSession(false).get();
    RecordingCopier<IControlGroupChannel, IControlGroupChannelData> groupCopier;
    const auto group = groups.create(groupChannels[1], 2, groupCopier);
    ASSERT_TRUE(group);
    EXPECT_EQ(std::dynamic_pointer_cast<SqlControlGroupChannelData>(group)->id(), 71u);
}

// Changing only the twinless crossfade writes the row and marks nothing unsaved.
TEST_F(SqlChannelTablesTest, TheCrossfadeIsWrittenButNeverSavedRevertedOrReported)
{
    exec("INSERT INTO Channel (id, snapshotId, channelNumber, type) VALUES (41, 1, 3, 0), (42, 1, 1, 1), "
         "(43, 1, 2, 2)");
    // One kind of channel: `set` changes the crossfade on the record held by the test, `findAgain`
    // asks the repository for it, and `id` names the row in the file. The lambdas capture locals
    // by reference, so a case must not outlive the test, and `findAgain` uses the found record
    // without a null check, so its row has to exist.
    struct Case
    {
        std::function<void(milliseconds)> set;
        std::function<milliseconds(bool)> findAgain;
        int id;
    };
    const auto inputRecord = inputs.find(input(3), 1, true);
    const auto busRecord = buses.find(busChannels.busChannels[0], 1, true);
    const auto groupRecord = groups.find(groupChannels[2], 1, true);
    ASSERT_TRUE(inputRecord && busRecord && groupRecord);
    const Case cases[] = {
        {[&](milliseconds value) { inputRecord->setFaderCrossfade(value); },
         [&](bool keep) { return inputs.find(input(3), 1, keep)->faderCrossfade(); }, 41},
        {[&](milliseconds value) { busRecord->setFaderCrossfade(value); },
         [&](bool keep) { return buses.find(busChannels.busChannels[0], 1, keep)->faderCrossfade(); }, 42},
        {[&](milliseconds value) { groupRecord->setFaderCrossfade(value); },
         [&](bool keep) { return groups.find(groupChannels[2], 1, keep)->faderCrossfade(); }, 43},
    };
    for (const Case &each : cases) {
        // Drops the reports of the previous round, so the empty list expected below speaks for
        // this setter alone.
        listener.clear();
        each.set(milliseconds(250));
        drain();
        EXPECT_EQ(intOf("SELECT faderCrossfade FROM Channel WHERE id = " + std::to_string(each.id)), 250);
        EXPECT_TRUE(listener.changes().empty());
        inputs.snapshotSaved(1);
        buses.snapshotSaved(1);
        groups.snapshotSaved(1);
        // With `keep` false the find must still give 250, since the crossfade has no saved twin to
        // fall back on. The drain after it lets any late write reach the file before the column is
        // read again.
        EXPECT_EQ(each.findAgain(false), milliseconds(250));
        drain();
        EXPECT_EQ(intOf("SELECT faderCrossfade FROM Channel WHERE id = " + std::to_string(each.id)), 250);
    }
    for (const std::string &text : {SqlInputChannelRepository::columnMapping().insertStatement,
                                    SqlBusChannelRepository::columnMapping().updateStatement,
                                    SqlControlGroupChannelRepository::columnMapping().insertStatement})
        EXPECT_EQ(text.find("faderCrossfade_saved"), std::string::npos);
}

TEST_F(SqlChannelTablesTest, MemberBytesAreStoredAsABlobByteForByte)
{
    exec("INSERT INTO Channel (id, snapshotId, channelNumber, type) VALUES (40, 1, 3, 2), (41, 1, 3, 0)");
    // The length is passed because the bytes contain zeros; without it the string would end after
    // the first byte and hold one instead of eight.
    const std::string members("\x07\x00\x00\x01\x0b\x00\x00\x00", 8);
    // The same column takes text for an input and raw bytes for a control group. SQLite keeps the
    // storage class with each value, so both can stand side by side.
    inputs.find(input(3), 1, true)->setControlGroupMemberIds(QStringLiteral("3"));
    groups.find(groupChannels[3], 1, true)->setControlGroupMemberIds(members);
    drain();
    // After this the find has to read the file, so the comparison is not made with the record that
    // was just set.
    worker.openSession(false).get();

    const auto reread = groups.find(groupChannels[3], 1, true);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->controlGroupMemberIds(), members);
    EXPECT_EQ(typeOf("controlGroupMemberIds", 40), "blob");
    // For a blob, `length` counts bytes, zeros included; for text it would stop before the first
    // zero character and give 1.
    EXPECT_EQ(intOf("SELECT length(controlGroupMemberIds) FROM Channel WHERE id = 40"), 8);
    EXPECT_EQ(typeOf("controlGroupMemberIds", 41), "text");

    database.clear();
    // Setting the bytes the record already holds hands over no write.
    reread->setControlGroupMemberIds(members);
    EXPECT_TRUE(database.writes().empty());
}

// Keys wider than their column type keep their low bits; block rows need their channel row.
TEST_F(SqlChannelTablesTest, StoredKeysAreNarrowedToTheirColumnType)
{
    // The file keeps 70000 and 300 whole; they shrink when a row becomes a record. The channel
    // number keeps 16 bits, 70000 - 65536 = 4464, the band number 8 bits, 300 - 256 = 44, and 7
    // fits unchanged.
    exec("INSERT INTO Channel (id, snapshotId, channelNumber, type) VALUES (1, 1, 70000, 0), (2, 1, 7, 0)");
    exec("INSERT INTO Input (id, snapshotId, channelNumber, channelType) VALUES (5, 1, 70000, 0)");
    exec("INSERT INTO EqualiserBand (id, snapshotId, channelNumber, channelType, bandNumber) VALUES (6, 1, "
         "7, 0, 300)");
    // Taking the row factories from the mappings tests the reading step alone, with no entity and
    // no key match involved.
    const auto inputRow = SqlInputRepository::columnMapping();
    const auto bandRow = SqlEqualiserBandRepository::columnMapping();
    std::shared_ptr<SqlInputData> inputRecord;
    std::shared_ptr<SqlEqualiserBandData> bandRecord;
    worker
        .load(
            "SELECT * FROM Input WHERE id = 5",
            [&](const Orvenna::Database::SqLiteRow &row) { inputRecord = inputRow.factory->create(row); },
            [] {})
        .get();
    worker
        .load(
            "SELECT * FROM EqualiserBand WHERE id = 6",
            [&](const Orvenna::Database::SqLiteRow &row) { bandRecord = bandRow.factory->create(row); },
            [] {})
        .get();
    ASSERT_TRUE(inputRecord && bandRecord);
    EXPECT_EQ(inputRecord->channelNumber(), 4464);
    EXPECT_EQ(bandRecord->bandNumber(), 44);
    EXPECT_EQ(bandRecord->channelNumber(), 7);
}

TEST_F(SqlChannelTablesTest, AChannelRowThenItsBlocksPersist)
{
    RecordingCopier<IInputChannel, IInputChannelData> channelCopier;
    RecordingCopier<IInput, IInputData> inputCopier([](IInputData &data) { data.setTrim(4.5f); });
    RecordingCopier<IEqualiser, IEqualiserData> equaliserCopier;

    // Created before its channel, a block row is refused by the file.
    ASSERT_TRUE(inputBlocks.create(input(9)->input(), 3, inputCopier));
    // `create` gave a record although its insert fails: the statement runs later on the database
    // thread, so the refusal shows in the file and not in the return value.
    drain();
    EXPECT_EQ(intOf("SELECT COUNT(*) FROM Input"), 0);

    // The channel's insert is handed over before those of its blocks, so the parent row is there
    // when theirs run.
    ASSERT_TRUE(inputs.create(input(8), 3, channelCopier));
    ASSERT_TRUE(inputBlocks.create(input(8)->input(), 3, inputCopier));
    ASSERT_TRUE(equalisers.create(input(8)->equaliser(), 3, equaliserCopier));
    drain();
    EXPECT_EQ(intOf("SELECT COUNT(*) FROM Channel WHERE snapshotId = 3 AND channelNumber = 8 AND type = 0"),
              1);
    EXPECT_EQ(intOf("SELECT COUNT(*) FROM Input WHERE snapshotId = 3 AND channelNumber = 8"), 1);
    EXPECT_EQ(intOf("SELECT COUNT(*) FROM Equaliser WHERE snapshotId = 3 AND channelNumber = 8"), 1);
    EXPECT_DOUBLE_EQ(realOf("SELECT trim_saved AS v FROM Input WHERE channelNumber = 8"), 4.5);
}

} // namespace
