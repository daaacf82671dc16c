/*
 * Checks how bus and control-group channels are loaded from a session record, stored under id 0,
 * and a snapshot record, stored under S. The first load of a channel takes the session values, so
 * tests about snapshots call load twice with the same arguments and judge the second call. They
 * then compare the live channel with both records, because a recall also writes back the values
 * that it kept. Crossfades are collected and advanced by hand, and the loaders for a bus's blocks
 * are replaced by ones that note their calls in a shared log.
 */
#include "tests/recall/ChannelRecords.h"
#include "tests/recall/LoaderConsole.h"
#include "tests/recall/RecallTestDoubles.h"
#include "tests/recall/RecallTestRecords.h"

#include "assembly/gangs/Gang.h"
#include "assembly/gangs/GangManager.h"
#include "model/blocks/IChannelBusSends.h"
#include "recall/loaders/BusChannelDataLoader.h"
#include "recall/loaders/ControlGroupChannelDataLoader.h"
#include "tests/assembly/InMemoryGangRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace RecallTesting;
using OrvennaCore::IBusChannel;
using OrvennaCore::IControlGroupChannel;

namespace {

// Must differ from 0, the id that the session records use, or the two records of a channel would
// share one key.
constexpr quint64 S = LoadedSnapshot;

using BusRepository = InMemoryRepository<IBusChannel, OrvennaCore::IBusChannelData, BusChannelRecord>;
using ControlGroupRepository = InMemoryRepository<IControlGroupChannel, OrvennaCore::IControlGroupChannelData,
                                                  ControlGroupChannelRecord>;

// Builds binary strings that may hold zero bytes, where a std::string made from a literal would
// end at the first zero. Taking ints lets 0xE7 be listed without a narrowing error on platforms
// where char is signed.
std::string bytes(std::initializer_list<int> values)
{
    std::string result;
    for (int value : values)
        result.push_back(char(value));
    return result;
}

// Members are built in the order they are declared, and later ones use earlier ones, so the
// console, log, gangs and fades must stay above the loaders. Each test gets a fresh fixture, which
// makes its first load of a channel a true first load.
class ChannelLoaderTest : public ::testing::Test
{
protected:
    LoaderConsole console;
    std::shared_ptr<std::vector<LoadCall>> log = std::make_shared<std::vector<LoadCall>>();
    std::shared_ptr<GangTesting::InMemoryGangRepository> gangRecords =
        std::make_shared<GangTesting::InMemoryGangRepository>();
    // Takes a plain pointer into the console, which is declared first and so is destroyed after
    // this member.
    std::shared_ptr<OrvennaCore::GangManager> gangs =
        std::make_shared<OrvennaCore::GangManager>(gangRecords, &console.console.state);
    std::shared_ptr<CollectingCrossfadeManager> fades = std::make_shared<CollectingCrossfadeManager>();
    std::shared_ptr<BusRepository> busRecords = std::make_shared<BusRepository>();
    Orvenna::Core::BusChannelDataLoader buses{
        busRecords, recordingBlockLoaders(recordingLoader<OrvennaCore::IInput>("input", log), log, gangs),
        console.scopeManager(), fades};
    std::shared_ptr<ControlGroupRepository> groupRecords = std::make_shared<ControlGroupRepository>();
    Orvenna::Core::ControlGroupChannelDataLoader groups{groupRecords, console.scopeManager(), fades,
                                                        console.resolver()};
};

// --- Bus channels ---

TEST_F(ChannelLoaderTest, BusModeFollowsTheKindOfTheBusesCurrentMode)
{
    // The live mode is set by hand so that the bus counts as kind 6 before anything is loaded.
    IBusChannel *bus = console.bus(1);
    bus->busModeProperty.set(OrvennaCore::GroupBusMode, false, 0);
    // Only kind 6 stops recalling the mode. The snapshot asks for aux mode, whose kind 5 still
    // allows it, so a loader that judged by the stored mode would switch the bus and fail the
    // check below.
    console.kindScope(6)->setLoadBusModeData(false);
    BusChannelValues session;
    session.busMode = OrvennaCore::GroupBusMode;
    BusChannelValues snapshot = session;
    snapshot.busMode = OrvennaCore::AuxBusMode;
    busRecords->store(bus, 0, session);
    const auto record = busRecords->store(bus, S, snapshot);
    buses.load(bus, {S, true, false});

    buses.load(bus, {S, true, false});
    EXPECT_EQ(bus->busModeProperty.value(), OrvennaCore::GroupBusMode) << "a group bus is of kind 6";
    EXPECT_EQ(record->values().busMode, OrvennaCore::GroupBusMode) << "the kept mode is written";

    bus->busModeProperty.set(OrvennaCore::AuxBusMode, false, 0);
    // The previous recall wrote its kept mode into this record, so the test sets the column
    // explicitly. Now the live mode is aux and the stored one is group, the reverse of the first
    // case.
    record->setBusMode(OrvennaCore::GroupBusMode);
    buses.load(bus, {S, true, false});
    EXPECT_EQ(bus->busModeProperty.value(), OrvennaCore::GroupBusMode) << "an aux bus is of kind 5";
}

TEST_F(ChannelLoaderTest, SnapshotsNeverChangeSessionWideBusFieldsAndFadeTheGain)
{
    IBusChannel *bus = console.bus(2);
    BusChannelValues session;
    session.name = QStringLiteral("Mon 2");
    session.soloTargetBus = OrvennaCore::FirstSoloBus;
    session.eqDynamicsOrder = Orvenna::Core::EqualiserFirst;
    BusChannelValues snapshot;
    snapshot.name = QStringLiteral("Mon 2B");
    snapshot.mute = true;
    snapshot.gain = -10.0f;
    snapshot.faderCrossfade = std::chrono::milliseconds(1000);
    snapshot.soloTargetBus = OrvennaCore::BothSoloBuses;
    snapshot.gangId = 42;
    snapshot.eqDynamicsOrder = Orvenna::Core::DynamicsFirst;
    busRecords->store(bus, 0, session);
    const auto record = busRecords->store(bus, S, snapshot);
    buses.load(bus, {S, true, false});
    // Drops any fade begun by the first load, so that the count below covers the recall alone.
    fades->fades.clear();

    buses.load(bus, {S, true, false});

    EXPECT_EQ(bus->name(), QStringLiteral("Mon 2B"));
    EXPECT_TRUE(bus->muted());
    EXPECT_EQ(bus->soloTargetBus(), OrvennaCore::FirstSoloBus);
    // No gang 42 exists, but the loader keeps unknown ids, as the gang test below shows. A 0 here
    // therefore means that the snapshot's id was never applied.
    EXPECT_EQ(bus->gangId(), 0u);
    EXPECT_EQ(bus->eqDynamicsOrderProperty.value(), Orvenna::Core::EqualiserFirst);
    const BusChannelValues written = record->values();
    EXPECT_EQ(written.soloTargetBus, OrvennaCore::FirstSoloBus) << "the live values are written instead";
    EXPECT_EQ(written.gangId, 0u);
    EXPECT_EQ(written.eqDynamicsOrder, Orvenna::Core::EqualiserFirst);

    ASSERT_EQ(fades->fades.size(), 1u);
    // The gain hasn't moved yet, because the recall hands the change to a fade. Halfway through
    // the 1000 ms it stands at 0 + (-10 - 0) * 500 / 1000 = -5.
    EXPECT_FLOAT_EQ(bus->faderGainProperty.value(), 0.0f);
    fades->fades[0]->advance(500);
    EXPECT_FLOAT_EQ(bus->faderGainProperty.value(), -5.0f);
    // The fade reports true once it has reached its target.
    EXPECT_TRUE(fades->fades[0]->advance(1000));
    EXPECT_FLOAT_EQ(bus->faderGainProperty.value(), -10.0f);
    // The recalled gain ends up in the session record too, not just on the live channel.
    EXPECT_FLOAT_EQ(busRecords->record(bus, 0)->values().gain, -10.0f);
    EXPECT_FLOAT_EQ(record->values().gain, -10.0f);
}

TEST_F(ChannelLoaderTest, StoredBusModeOutsideItsValuesIsNotApplied)
{
    IBusChannel *bus = console.bus(3);
    busRecords->store(bus, 0, {});
    BusChannelValues snapshot;
    snapshot.busMode = OrvennaCore::BusMode(9);
    const auto record = busRecords->store(bus, S, snapshot);
    buses.load(bus, {S, true, false});
    // Capturing starts after the first load, so the warning has to come from the recall itself.
    RecallTest::LogCapture capture;

    buses.load(bus, {S, true, false});

    EXPECT_EQ(bus->busModeProperty.value(), OrvennaCore::AuxBusMode);
    // The live mode replaces the stored 9, so the record no longer holds the bad value.
    EXPECT_EQ(record->values().busMode, OrvennaCore::AuxBusMode);
    const auto lines = capture.lines();
    // Looks for one matching line among all those captured, so other messages don't break the
    // test. The text must name the column, which lets a reader of the log find the bad value.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const RecallTest::LogCapture::Line &line) {
        return line.type == QtWarningMsg && line.text.contains(QLatin1String("busMode"));
    }));
}

TEST_F(ChannelLoaderTest, StoredGangIsJoinedOnlyWhenItExists)
{
    const auto gang = gangs->makeChannelGang(QStringLiteral("red")).lock();
    ASSERT_TRUE(gang);
    struct Case
    {
        IBusChannel *bus;
        quint64 gangId;
        bool joined;
    };
    // Only one gang has been made, and 99 is meant to match none. Each case has its own bus, so
    // the single load in the loop is that bus's first and takes the gang id from the session.
    const Case cases[] = {{console.bus(4), gang->id, true}, {console.bus(5), 99, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gangId);
        BusChannelValues session;
        session.gangId = c.gangId;
        busRecords->store(c.bus, 0, session);

        buses.load(c.bus, {S, true, false});

        EXPECT_EQ(c.bus->gangId(), c.gangId) << "an unknown id is kept";
        const auto members = gang->members();
        // Comparing the count with 1 also catches a bus that was added twice. For the unknown id
        // the count is 0, which matches joined being false.
        EXPECT_EQ(std::count(members.begin(), members.end(), c.bus) == 1, c.joined);
    }
}

TEST_F(ChannelLoaderTest, EveryBusKindLoadsItsBlocksInStripOrderThenItsSends)
{
    for (IBusChannel *bus :
         {console.bus(6), console.session->masterChannel(), console.session->matrixChannels().at(0)}) {
        SCOPED_TRACE(bus->channelType());
        // The log is shared by all the block loaders and grows with each load, so it is emptied
        // before each bus.
        log->clear();
        buses.load(bus, {S, true, false});

        std::vector<std::pair<QString, const void *>> expected = {
            {"input", bus->input()},        {"valvix", bus->valvix()},
            {"output", bus->output()},      {"equaliser", bus->equaliser()},
            {"panner", bus->panner()},      {"insert", bus->preInsert()},
            {"insert", bus->postInsert()},  {"multiBand", bus->multiBandDynamics()},
            {"keyed", bus->keyedDynamics()}};
        // A bus without sends returns null here and is expected to give just the nine block calls.
        if (const OrvennaCore::IChannelBusSends *sends = bus->busSends()) {
            for (int i = 0; i < sends->sendCount(); ++i)
                expected.emplace_back(QStringLiteral("send"), sends->sendAt(quint16(i)));
        }
        // Stops the test on a length mismatch, since the loop below indexes both lists.
        ASSERT_EQ(log->size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ((*log)[i].loader, expected[i].first) << i;
            // Both inserts are logged under the same name, so only the address proves that the one
            // before comes first.
            EXPECT_EQ((*log)[i].entity, expected[i].second) << i;
            // The blocks are handed the snapshot's id even though this is the bus's first load.
            EXPECT_EQ((*log)[i].snapshotId, S);
        }
    }
}

// --- Control groups ---

// Inputs 1, 2 (spilled) and 3.
const std::string ThreeInputs = bytes({1, 0, 0, 0, 2, 0, 0, 1, 3, 0, 0, 0});
// An entry takes four bytes. The first holds the channel number here, and the last is 1 only for
// the spilled input 2 in the list above.
const std::string FourthInput = bytes({4, 0, 0, 0});

// Gives the numbers in list order and drops the rest of each entry, so a test that cares about the
// spill flag must compare the serialised list as well.
std::vector<int> memberNumbers(const IControlGroupChannel *group)
{
    std::vector<int> numbers;
    for (const auto &member : group->memberList())
        numbers.push_back(member.number);
    return numbers;
}

TEST_F(ChannelLoaderTest, FirstLoadResolvesTheSessionListWhateverTheScope)
{
    IControlGroupChannel *group = console.controlGroup(0);
    // Turned off before the first load to show that the session's list is resolved all the same;
    // the scope takes effect on the recall after it.
    console.channelScope(OrvennaCore::ControlGroupChannelType, 0)->setLoadControlGroupMemberData(false);
    ControlGroupChannelValues session;
    session.controlGroupMemberIds = ThreeInputs;
    groupRecords->store(group, 0, session);
    ControlGroupChannelValues snapshot;
    snapshot.controlGroupMemberIds = FourthInput;
    const auto record = groupRecords->store(group, S, snapshot);

    groups.load(group, {S, true, false});
    EXPECT_EQ(memberNumbers(group), (std::vector<int>{1, 2, 3}));
    // Compares all twelve bytes, which also proves that the spill flag of input 2 survived.
    EXPECT_EQ(group->serializeMembers().toStdString(), ThreeInputs);

    groups.load(group, {S, true, false});
    EXPECT_EQ(memberNumbers(group), (std::vector<int>{1, 2, 3})) << "the live members stay";
    EXPECT_EQ(record->values().controlGroupMemberIds, ThreeInputs) << "and their list is written";

    console.channelScope(OrvennaCore::ControlGroupChannelType, 0)->setLoadControlGroupMemberData(true);
    // The recall above replaced the snapshot's list with the live one, so input 4 has to be stored
    // again before the scope's effect can be seen.
    record->setControlGroupMemberIds(FourthInput);
    groups.load(group, {S, true, false});
    EXPECT_EQ(memberNumbers(group), (std::vector<int>{4}));
    EXPECT_EQ(groupRecords->record(group, 0)->values().controlGroupMemberIds, FourthInput);
}

TEST_F(ChannelLoaderTest, ControlGroupNameScopeKeepsTheNameAndTheModeIsNeverRecalled)
{
    IControlGroupChannel *group = console.controlGroup(1);
    // With this scope on, the recall keeps "Drums" over the snapshot's "Vocals", while the mute
    // still comes through.
    console.objectTypeScope(7)->setScopeEnabled(true);
    ControlGroupChannelValues session;
    session.name = QStringLiteral("Drums");
    groupRecords->store(group, 0, session);
    ControlGroupChannelValues snapshot;
    snapshot.name = QStringLiteral("Vocals");
    snapshot.mute = true;
    snapshot.controlGroupControlMode = OrvennaCore::MuteGroup;
    const auto record = groupRecords->store(group, S, snapshot);
    groups.load(group, {S, true, false});

    groups.load(group, {S, true, false});

    EXPECT_EQ(group->name(), QStringLiteral("Drums"));
    EXPECT_TRUE(group->muted());
    // The snapshot stores MuteGroup, yet the live mode stays and is written over it in the record.
    EXPECT_EQ(group->controlMode(), OrvennaCore::ControlGroup);
    EXPECT_EQ(record->values().name, QStringLiteral("Drums"));
    EXPECT_EQ(record->values().controlGroupControlMode, OrvennaCore::ControlGroup);
}

TEST_F(ChannelLoaderTest, BadMemberStringsKeepTheirWholeEntriesNamingChannels)
{
    struct Case
    {
        const char *what;
        std::string stored;
        std::vector<int> members;
        std::string written;
    };
    // The torn list has 14 bytes: three whole entries of four, and two left over that are dropped.
    // In the second list the middle entry is dropped and the one after it is still read, so a bad
    // entry doesn't end the parsing.
    const Case cases[] = {
        {"a torn last entry", ThreeInputs + bytes({5, 0}), {1, 2, 3}, ThreeInputs},
        {"an entry naming no channel",
         bytes({1, 0, 0, 0, 0xE7, 3, 0, 0, 3, 0, 0, 0}),
         {1, 3},
         bytes({1, 0, 0, 0, 3, 0, 0, 0})},
        {"an empty list", std::string(), {}, std::string()},
    };
    // Each case takes the next group, from 2 to 4, so that its first load really is the first for
    // that group.
    int number = 2;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        IControlGroupChannel *group = console.controlGroup(number++);
        ControlGroupChannelValues session;
        session.controlGroupMemberIds = c.stored;
        groupRecords->store(group, 0, session);
        // The snapshot holds the same damaged list, which lets the second load show the repair of
        // that record as well.
        const auto record = groupRecords->store(group, S, session);
        groups.load(group, {S, true, false});

        EXPECT_EQ(memberNumbers(group), c.members);
        // After the first load the session record already holds the cleaned list, without the
        // dropped bytes.
        EXPECT_EQ(groupRecords->record(group, 0)->values().controlGroupMemberIds, c.written);
        groups.load(group, {S, true, false});
        EXPECT_EQ(record->values().controlGroupMemberIds, c.written) << "written back on the next recall";
    }
}

} // namespace
