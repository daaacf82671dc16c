/*
 * Checks the in-memory side of the SQL repositories: how a record reacts to its setters, which
 * keys and start values it carries, and how a live model object is matched to it. The setter tests
 * act on a freshly built record and judge it from outside, through the notifier it calls, the
 * values it returns and the modified state of the entries in properties(). The comparer tests take
 * their comparer from the passband column mapping, and the wrapper test puts the same comparer to
 * work in a hash set. Case tables feed the parameterized suites, so a further variation is a new
 * row there.
 */
#include "tests/database/WorkerTestSupport.h"

#include "database/repositories/DataItemWrapper.h"
#include "database/repositories/instances/SqlPassbandRepository.h"
#include "database/repositories/records/SqlBusChannelData.h"
#include "database/repositories/records/SqlControlGroupChannelData.h"
#include "database/repositories/records/SqlDynamicsProcessorData.h"
#include "database/repositories/records/SqlInputChannelData.h"
#include "database/repositories/records/SqlPassbandData.h"
#include "database/repositories/records/SqlReceiverSocketData.h"
#include "database/repositories/records/SqlSenderSocketData.h"
#include "database/repositories/records/SqlSoloChannelData.h"
#include "database/repositories/records/SqlValvixData.h"
#include "model/blocks/Passband.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_set>

using namespace Orvenna::Database;
using namespace OrvennaDatabase;

namespace {

// Counts into an int owned by the test, because the record takes the notifier over through a
// unique_ptr and the test keeps no handle to it. The int has to be alive whenever a setter runs.
class CountingNotifier : public IDataChangedNotifier
{
public:
    explicit CountingNotifier(int &count) : m_count(count) {}
    void notify() override { ++m_count; }

private:
    int &m_count;
};

// One setter call on a fresh passband record, with or without saved-follows mode.
struct SetterCase
{
    // Becomes part of the test's name, so it must be unique within the table and hold only
    // letters, digits and underscores.
    const char *name;
    bool savedFollows;
    std::function<void(SqlPassbandData &)> set;
    // Total over the whole set call, which may run the setter more than once.
    int notifications;
    // Expected from the getter before the revert; saved is expected from the same getter after it.
    float live;
    float saved;
    // True if at least one property of the record, not just the high pass frequency, reports
    // itself modified before the revert.
    bool modified;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SetterCase.
void PrintTo(const SetterCase &value, std::ostream *out)
{
    *out << value.name;
}

class RecordSetterTest : public ::testing::TestWithParam<SetterCase>
{
};

// The order of the checks matters: the live value and the modified state must be read before the
// revert, which replaces the live value.
TEST_P(RecordSetterTest, NotifiesOnlyEffectiveChanges)
{
    const SetterCase &expected = GetParam();
    SqlPassbandData record(7, 1, 3, OrvennaCore::InputChannelType, OrvennaCore::PassbandType(0));
    int notifications = 0;
    record.setNotifier(std::make_unique<CountingNotifier>(notifications));
    // Switching the mode must not notify by itself: the NaN case in this mode expects a total of
    // 0.
    if (expected.savedFollows) {
        for (ISqlProperty *property : record.properties())
            property->setSavedFollowsValue();
    }
    DatabaseTest::LogCapture log;

    expected.set(record);

    EXPECT_EQ(notifications, expected.notifications);
    EXPECT_EQ(record.highPassFrequency(), expected.live);
    bool modified = false;
    for (ISqlProperty *property : record.properties())
        modified = modified || property->isModified();
    EXPECT_EQ(modified, expected.modified);
    // The saved value shows through a revert.
    for (ISqlProperty *property : record.properties())
        property->revert();
    // ChangeNotifiesOnce falls back from 80 to the start value 0 here, while
    // SavedFollowsWritesBoth stays at 120 because its setter wrote the saved value too.
    EXPECT_EQ(record.highPassFrequency(), expected.saved);
}

const SetterCase setterCases[] = {
    {"EqualValueIsSilent", false, [](SqlPassbandData &r) { r.setHighPassFrequency(0.0f); }, 0, 0.0f, 0.0f,
     false},
    {"ChangeNotifiesOnce", false, [](SqlPassbandData &r) { r.setHighPassFrequency(80.0f); }, 1, 80.0f, 0.0f,
     true},
    {"RepeatedValueNotifiesOnce", false,
     [](SqlPassbandData &r) {
         // The first call moves 0 to 80 and notifies; the second finds 80 already there and stays
         // silent, which gives 1 in total.
         r.setHighPassFrequency(80.0f);
         r.setHighPassFrequency(80.0f);
     },
     1, 80.0f, 0.0f, true},
    {"SavedFollowsWritesBoth", true, [](SqlPassbandData &r) { r.setHighPassFrequency(120.0f); }, 1, 120.0f,
     120.0f, false},
    {"NaNIsRefused", false,
     [](SqlPassbandData &r) {
         // Moving to 50 first lets the refusal be told from a reset: the live value must remain
         // 50, not return to 0. NaN compares unequal even to itself, so an inequality test alone
         // would take it for a change every time.
         r.setHighPassFrequency(50.0f);
         r.setHighPassFrequency(std::numeric_limits<float>::quiet_NaN());
     },
     1, 50.0f, 0.0f, true},
    {"NaNIsRefusedInSavedFollowsMode", true,
     [](SqlPassbandData &r) { r.setHighPassFrequency(std::numeric_limits<float>::quiet_NaN()); }, 0, 0.0f,
     0.0f, false},
};

INSTANTIATE_TEST_SUITE_P(Passband, RecordSetterTest, ::testing::ValuesIn(setterCases),
                         [](const ::testing::TestParamInfo<SetterCase> &info) { return info.param.name; });

// A plain test that shares only the suite's name. The parameterized cases are registered under the
// Passband/ prefix, so the two do not mix fixtures in one suite.
TEST(RecordSetterTest, NaNLogsOneWarning)
{
    SqlValvixData record(1, 2, 3, OrvennaCore::InputChannelType);
    DatabaseTest::LogCapture log;
    record.setDrive(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.count(QtWarningMsg, {"NaN"}), 1);
    EXPECT_EQ(record.drive(), 0.0f);
}

TEST(MappedSqlPropertyTest, EqualityOfTextAndByteValues)
{
    MappedSqlProperty<QString> text{QStringLiteral("")};
    EXPECT_FALSE(text.assign(QString()));
    EXPECT_FALSE(text.isModified());

    // The explicit length keeps the bytes behind the NUL; without it the string would end at "ab".
    const std::string withNul("ab\0cd", 5);
    MappedSqlProperty<std::string> bytes{withNul};
    // The two values differ only in their fifth byte, behind the NUL, so a comparison that stopped
    // there would miss the change.
    EXPECT_TRUE(bytes.assign(std::string("ab\0ce", 5)));
    EXPECT_TRUE(bytes.isModified());
    EXPECT_TRUE(bytes.revert());
    EXPECT_EQ(bytes.value(), withNul);
    EXPECT_FALSE(bytes.assign(withNul));
}

TEST(MappedSqlValueTest, IsNeverModifiedSavedOrReverted)
{
    // This type keeps no saved value next to the live one. The mode switch therefore has no effect
    // to show, and assign still returns true because 100 became 250.
    MappedSqlValue<quint64> value{100};
    value.setSavedFollowsValue();
    EXPECT_TRUE(value.assign(250));
    EXPECT_FALSE(value.isModified());
    EXPECT_FALSE(value.save());
    EXPECT_FALSE(value.revert());
    EXPECT_EQ(value.value(), 250u);
}

TEST(RecordTest, StartValuesAndFixedKeys)
{
    const SqlSenderSocketData sender(1, 2, 9);
    EXPECT_EQ(sender.socketId(), 9u);
    EXPECT_EQ(sender.frequency(), 20);
    EXPECT_EQ(sender.trim(), 0.0f);
    EXPECT_FALSE(sender.phantomPower());
    // Pins the length of the list, so a property added to or dropped from the record has to be
    // reflected here.
    EXPECT_EQ(sender.properties().size(), 7u);
    // Start values count as saved, even one that is not zero, such as the frequency of 20.
    for (const ISqlProperty *property : sender.properties())
        EXPECT_FALSE(property->isModified());

    // The numeric arguments 4, 5, 17 and 3 all differ, so two swapped constructor parameters would
    // show up in the checks below.
    const SqlDynamicsProcessorData processor(4, 5, 17, OrvennaCore::BusChannelType,
                                             OrvennaCore::DynamicsType(1), 3);
    EXPECT_EQ(processor.id(), 4u);
    EXPECT_EQ(processor.snapshotId(), 5u);
    EXPECT_EQ(processor.channelNumber(), 17);
    EXPECT_EQ(processor.channelType(), OrvennaCore::BusChannelType);
    EXPECT_EQ(processor.dynamicsType(), OrvennaCore::DynamicsType(1));
    EXPECT_EQ(processor.processorNumber(), 3);
    EXPECT_EQ(processor.properties().size(), 8u);
}

TEST(RecordTest, ReceiverRouteToItsValueIsSilent)
{
    SqlReceiverSocketData record(1, 2, 3);
    int notifications = 0;
    record.setNotifier(std::make_unique<CountingNotifier>(notifications));
    // A fresh record is already routed to 0, so this is no change; the move to 7 is the first one.
    record.setRoutedSocketId(0);
    EXPECT_EQ(notifications, 0);
    record.setRoutedSocketId(7);
    EXPECT_EQ(notifications, 1);
}

// Keys of a live filter block against records of the passband comparer.
struct KeyCase
{
    const char *name;
    // This and the next two fields go into the record; the live block stays at type 1, channel 3,
    // input channel.
    OrvennaCore::PassbandType type;
    quint16 channelNumber;
    OrvennaCore::ChannelType channelType;
    // Also decides whether the two hashes are compared.
    bool matches;
};

void PrintTo(const KeyCase &value, std::ostream *out)
{
    *out << value.name;
}

class PassbandComparerTest : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(PassbandComparerTest, MatchesAndHashesByEveryKey)
{
    const KeyCase &key = GetParam();
    const auto definition = SqlPassbandRepository::columnMapping();
    const OrvennaCore::Passband entity(OrvennaCore::PassbandType(1), 3, OrvennaCore::InputChannelType,
                                       QStringLiteral("/ch/3/pb"), 20.0f, 20000.0f, nullptr);
    // The id 10 and the snapshot 4 have no counterpart in the live block, and AllKeysEqual must
    // match regardless of them.
    const SqlPassbandData record(10, 4, key.channelNumber, key.channelType, key.type);

    EXPECT_EQ(definition.comparer->matches(&record, &entity), key.matches);
    // Equal keys must give equal hashes, or a hash set would look for the record in the wrong
    // bucket. Unequal keys may collide, so nothing is asserted for them.
    if (key.matches) {
        EXPECT_EQ(definition.comparer->hashData(record), definition.comparer->hashEntity(entity));
    }
    // A null on either side is a plain mismatch.
    EXPECT_FALSE(definition.comparer->matches(nullptr, &entity));
    EXPECT_FALSE(definition.comparer->matches(&record, nullptr));
}

// Each row after the first changes exactly one key, so a failure names the key the comparer
// ignores.
const KeyCase keyCases[] = {
    {"AllKeysEqual", OrvennaCore::PassbandType(1), 3, OrvennaCore::InputChannelType, true},
    {"OtherPassbandType", OrvennaCore::PassbandType(0), 3, OrvennaCore::InputChannelType, false},
    {"OtherChannelNumber", OrvennaCore::PassbandType(1), 4, OrvennaCore::InputChannelType, false},
    {"OtherChannelType", OrvennaCore::PassbandType(1), 3, OrvennaCore::ControlGroupChannelType, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, PassbandComparerTest, ::testing::ValuesIn(keyCases),
                         [](const ::testing::TestParamInfo<KeyCase> &info) { return info.param.name; });

// Covers the two lookups one set has to serve: record against record, where the id separates equal
// keys, and record against live object, which has no id to compare.
TEST(DataItemWrapperTest, RecordsWithEqualKeysAreKeptApartByIdAndFoundByEntity)
{
    // The wrappers receive the comparer as a raw pointer; definition is declared before the set
    // and so outlives it.
    const auto definition = SqlPassbandRepository::columnMapping();
    using Wrapper = DataItemWrapper<SqlPassbandData, OrvennaCore::IPassband>;
    std::unordered_set<Wrapper> set;
    const auto first = std::make_shared<SqlPassbandData>(1, 4, 3, OrvennaCore::InputChannelType,
                                                         OrvennaCore::PassbandType(1));
    const auto second = std::make_shared<SqlPassbandData>(2, 4, 3, OrvennaCore::InputChannelType,
                                                          OrvennaCore::PassbandType(1));
    EXPECT_TRUE(set.insert(Wrapper(first, definition.comparer.get())).second);
    EXPECT_TRUE(set.insert(Wrapper(second, definition.comparer.get())).second);
    // Wrapping the same record again makes an equal element, so this insert is rejected and the
    // size stays 2.
    EXPECT_FALSE(set.insert(Wrapper(first, definition.comparer.get())).second);
    EXPECT_EQ(set.size(), 2u);

    const OrvennaCore::Passband entity(OrvennaCore::PassbandType(1), 3, OrvennaCore::InputChannelType,
                                       QStringLiteral("/ch/3/pb"), 20.0f, 20000.0f, nullptr);
    // The entity matches both records, and which of them the set meets first is not fixed, so
    // either is accepted below.
    const auto found = set.find(Wrapper(&entity, definition.comparer.get()));
    ASSERT_NE(found, set.end());
    EXPECT_TRUE(found->record() == first || found->record() == second);
}

// Each setter, in the record's member order, on a fresh record: the position of the one
// property it modified (-1 for the twinless crossfade), then the length of the list.
template <typename Record>
std::vector<int> modifiedPositions(OrvennaCore::ChannelType type,
                                   const std::vector<std::function<void(Record &)>> &setters)
{
    // One entry per setter, in the order given, plus the list length at the end.
    std::vector<int> positions;
    for (const auto &set : setters) {
        // A new record for each setter keeps earlier changes out of the scan.
        Record record(1, 2, 3, type);
        set(record);
        int position = -1;
        // The first modified property stores its index; a second one turns the result into -2,
        // which then sticks. A setter that touches two properties thus cannot pass for one that
        // touches a single property.
        for (std::size_t i = 0; i < record.properties().size(); ++i)
            if (record.properties()[i]->isModified())
                position = position == -1 ? int(i) : -2;
        positions.push_back(position);
    }
    positions.push_back(int(Record(1, 2, 3, type).properties().size()));
    return positions;
}

struct ChannelRecordCase
{
    const char *name;
    // A function rather than a ready vector, so the records are built while the test runs, and one
    // table can hold cases for different record types.
    std::function<std::vector<int>()> positions;
    // One entry per setter followed by the property count, so it is one longer than the setter
    // list.
    std::vector<int> expected;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const ChannelRecordCase &c, std::ostream *out)
{
    *out << c.name;
}

const ChannelRecordCase channelRecordCases[] = {
    {"Input",
     [] {
         // Each setter must pass something other than the start value, or it would yield -1. The
         // eleven setters give 0 to 10 with -1 in the crossfade's place at index 3, then 11 for
         // the length.
         return modifiedPositions<SqlInputChannelData>(
             OrvennaCore::InputChannelType,
             {[](auto &r) { r.setName("a"); }, [](auto &r) { r.setStereoMode(Orvenna::Core::Stereo); },
              [](auto &r) { r.setGain(1.0f); },
              [](auto &r) { r.setFaderCrossfade(std::chrono::milliseconds(5)); },
              [](auto &r) { r.setMute(true); }, [](auto &r) { r.setGangId(7); },
              [](auto &r) { r.setControlGroupMemberIds("3"); },
              [](auto &r) { r.setSoloTargetBus(OrvennaCore::SecondSoloBus); },
              [](auto &r) { r.setEqDynamicsOrder(Orvenna::Core::DynamicsFirst); },
              [](auto &r) { r.setAutomixerMode(Orvenna::Core::MixerA); },
              [](auto &r) { r.setAutomixerWeight(0.5f); }});
     },
     {0, 1, 2, -1, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"Bus",
     [] {
         return modifiedPositions<SqlBusChannelData>(
             OrvennaCore::BusChannelType,
             {[](auto &r) { r.setName("a"); }, [](auto &r) { r.setStereoMode(Orvenna::Core::Stereo); },
              [](auto &r) { r.setGain(1.0f); },
              [](auto &r) { r.setFaderCrossfade(std::chrono::milliseconds(5)); },
              [](auto &r) { r.setMute(true); }, [](auto &r) { r.setGangId(7); },
              [](auto &r) { r.setControlGroupMemberIds("3"); },
              [](auto &r) { r.setBusMode(OrvennaCore::GroupBusMode); },
              [](auto &r) { r.setSoloTargetBus(OrvennaCore::SecondSoloBus); },
              [](auto &r) { r.setEqDynamicsOrder(Orvenna::Core::DynamicsFirst); }});
     },
     {0, 1, 2, -1, 4, 5, 6, 7, 8, 9, 10}},
    {"ControlGroup",
     [] {
         // The member ids are two raw bytes, the first of them NUL, so their length is given
         // explicitly.
         return modifiedPositions<SqlControlGroupChannelData>(
             OrvennaCore::ControlGroupChannelType,
             {[](auto &r) { r.setName("a"); }, [](auto &r) { r.setStereoMode(Orvenna::Core::Stereo); },
              [](auto &r) { r.setGain(1.0f); },
              [](auto &r) { r.setFaderCrossfade(std::chrono::milliseconds(5)); },
              [](auto &r) { r.setMute(true); },
              [](auto &r) { r.setControlGroupMemberIds(std::string("\0\1", 2)); },
              [](auto &r) { r.setControlGroupControlMode(OrvennaCore::ControlGroupControlMode(1)); }});
     },
     {0, 1, 2, -1, 4, 5, 6, 7}},
    {"Solo",
     [] {
         // This record has no crossfade, so its seven setters map to 0 to 6 without a gap. Passing
         // false for pre-fader listen counts as a change because a fresh record starts with it on.
         return modifiedPositions<SqlSoloChannelData>(
             OrvennaCore::SoloChannelType,
             {[](auto &r) { r.setName("a"); }, [](auto &r) { r.setStereoMode(Orvenna::Core::Stereo); },
              [](auto &r) { r.setGain(1.0f); }, [](auto &r) { r.setMute(true); },
              [](auto &r) { r.setPreFaderListenEnabled(false); },
              [](auto &r) { r.setSoloMode(OrvennaCore::SingleSolo); },
              [](auto &r) { r.setEqDynamicsOrder(Orvenna::Core::DynamicsFirst); }});
     },
     {0, 1, 2, 3, 4, 5, 6, 7}},
};

class ChannelRecordTest : public ::testing::TestWithParam<ChannelRecordCase>
{
};

// The shared channel values lead every channel record's property list, in member order.
TEST_P(ChannelRecordTest, PropertiesAreListedInMemberOrder)
{
    EXPECT_EQ(GetParam().positions(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Channels, ChannelRecordTest, ::testing::ValuesIn(channelRecordCases),
                         [](const ::testing::TestParamInfo<ChannelRecordCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
