/*
 * Checks how the loader of the input block moves values between a live Input, its session record
 * and a snapshot's record. The records are in-memory doubles that log each field they are asked to
 * read or write, so a test can check the order of access as well as the result. A block's first
 * load binds it and leaves the session values in place; a later load recalls the snapshot, field
 * group by field group, as the channel's scope allows. Once bound, changes to the block flow back
 * into the records.
 */
#include "tests/recall/InMemoryRepository.h"
#include "tests/support/ScopeTestDoubles.h"

#include "assembly/scopes/ScopeManager.h"
#include "model/ConsoleState.h"
#include "model/blocks/Input.h"
#include "model/records/IInputData.h"
#include "recall/loaders/InputDataLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using Orvenna::Core::InputDataLoader;
using OrvennaCore::IInput;
using OrvennaCore::InputPolarity;

namespace {

constexpr quint64 S = 4;

// The order of the fields matters: live, stored and liveValues() fill this struct by position, so
// a new or moved field has to be changed there too.
struct InputValues
{
    bool gainTrackingEnabled = false;
    float trim = 0.0f;
    float delay = 0.0f;
    bool delayEnabled = false;
    float balance = 0.0f;
    float width = 0.0f;
    InputPolarity polarity = OrvennaCore::PolarityNormal;
};

// Each accessor passes its field's name along with the member, and that name is what accesses()
// later returns. The order test compares these strings, so they must match its expected list.
class InputRecord : public OrvennaCore::IInputData, public RecallTesting::StoredValues<InputValues>
{
public:
    using Values = InputValues;
    using StoredValues::StoredValues;

    bool gainTrackingEnabled() const override
    {
        return read("gainTrackingEnabled", &Values::gainTrackingEnabled);
    }
    void setGainTrackingEnabled(bool on) override
    {
        write("gainTrackingEnabled", &Values::gainTrackingEnabled, on);
    }
    float trim() const override { return read("trim", &Values::trim); }
    void setTrim(float trim) override { write("trim", &Values::trim, trim); }
    float delay() const override { return read("delay", &Values::delay); }
    void setDelay(float delay) override { write("delay", &Values::delay, delay); }
    bool delayEnabled() const override { return read("delayEnabled", &Values::delayEnabled); }
    void setDelayEnabled(bool on) override { write("delayEnabled", &Values::delayEnabled, on); }
    float balance() const override { return read("balance", &Values::balance); }
    void setBalance(float balance) override { write("balance", &Values::balance, balance); }
    float width() const override { return read("width", &Values::width); }
    void setWidth(float width) override { write("width", &Values::width, width); }
    InputPolarity polarity() const override { return read("polarity", &Values::polarity); }
    void setPolarity(InputPolarity polarity) override { write("polarity", &Values::polarity, polarity); }
};

using InputRepository = RecallTesting::InMemoryRepository<IInput, OrvennaCore::IInputData, InputRecord>;

// The two sets differ in every field, so a value found after a recall shows which side it came
// from.
const InputValues live{true, 6.0f, 0.1f, false, 0.75f, -0.5f, OrvennaCore::PolarityReversed};
const InputValues stored{false, -3.5f, 0.25f, true, -0.25f, 0.5f, OrvennaCore::PolarityNormal};

class InputDataLoaderTest : public ::testing::Test
{
protected:
    std::shared_ptr<InMemoryChannelScopeRepository> channelScopes =
        std::make_shared<InMemoryChannelScopeRepository>();
    std::shared_ptr<OrvennaCore::ScopeManager> scopeManager = std::make_shared<OrvennaCore::ScopeManager>(
        channelScopes, std::make_shared<InMemoryScopeRepository>());
    std::shared_ptr<InputRepository> repository = std::make_shared<InputRepository>();
    // Built from repository and scopeManager, and so declared after both.
    InputDataLoader loader{repository, scopeManager, nullptr};
    OrvennaCore::ConsoleState state{nullptr};

    static void setLive(IInput &input, const InputValues &values)
    {
        input.setGainTrackingEnabled(values.gainTrackingEnabled);
        input.setTrim(values.trim);
        input.setDelay(values.delay);
        input.setDelayEnabled(values.delayEnabled);
        input.setBalance(values.balance);
        input.setWidth(values.width);
        input.setPolarity(values.polarity);
    }
    // Reads the properties in the order in which InputValues declares its fields; swapping two
    // floats here would compile and mix up the results.
    static InputValues liveValues(const IInput &input)
    {
        return {input.gainTrackingEnabledProperty.value(),
                input.trimProperty.value(),
                input.delayProperty.value(),
                input.delayEnabledProperty.value(),
                input.balanceProperty.value(),
                input.widthProperty.value(),
                input.polarityProperty.value()};
    }
    // Binds the block with the live values in its session record, then recalls snapshot S.
    std::shared_ptr<InputRecord> recallStored(IInput &input)
    {
        setLive(input, live);
        repository->store(&input, 0, live);
        auto record = repository->store(&input, S, stored);
        // The first load binds the block. It asks for snapshot 1, so the record of S is left for
        // the recall below.
        loader.load(&input, {1, false, false});
        // Clears what was logged so far, so that accesses() describes the recall alone.
        record->clearLog();
        loader.load(&input, {S, false, true});
        return record;
    }
};

// Compares field by field, so that a failure names the field; the floats are compared with a small
// rounding tolerance.
void expectValues(const InputValues &actual, const InputValues &expected)
{
    EXPECT_EQ(actual.gainTrackingEnabled, expected.gainTrackingEnabled);
    EXPECT_FLOAT_EQ(actual.trim, expected.trim);
    EXPECT_FLOAT_EQ(actual.delay, expected.delay);
    EXPECT_EQ(actual.delayEnabled, expected.delayEnabled);
    EXPECT_FLOAT_EQ(actual.balance, expected.balance);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.polarity, expected.polarity);
}

// Three scope flags cover six of the seven fields: polarity goes with trim, delayEnabled with
// delay, and balance with width. For "only trim" the block ends with trim -3.5 and normal polarity
// from the snapshot, but keeps delay 0.1, balance 0.75 and width -0.5.
TEST_F(InputDataLoaderTest, EachFieldGroupFollowsItsOwnChannelScope)
{
    struct Case
    {
        const char *name;
        bool trim;
        bool delay;
        bool balanceAndWidth;
    };
    const Case cases[] = {
        {"all in scope", true, true, true},
        {"trim off, delay on", false, true, true},
        {"only trim", true, false, false},
        {"nothing", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OrvennaCore::Input input(&state, "/channel/5/input", 5, 5, OrvennaCore::InputChannelType, nullptr);
        // The cases share the scope record of channel 5, so each one sets all three flags and
        // inherits nothing from the case before.
        auto own = channelScopes->record(0, OrvennaCore::InputChannelType, 5);
        own->setLoadInputTrimData(c.trim);
        own->setLoadInputDelayData(c.delay);
        own->setLoadInputBalanceAndWitdthData(c.balanceAndWidth);

        const auto record = recallStored(input);

        // Gain tracking is never recalled by a snapshot.
        InputValues expected = live;
        if (c.trim) {
            expected.trim = stored.trim;
            expected.polarity = stored.polarity;
        }
        if (c.delay) {
            expected.delay = stored.delay;
            expected.delayEnabled = stored.delayEnabled;
        }
        if (c.balanceAndWidth) {
            expected.balance = stored.balance;
            expected.width = stored.width;
        }
        expectValues(liveValues(input), expected);
        // Whatever stayed live is written to the snapshot's record.
        expectValues(record->values(), expected);
        // The session record has to follow the block as well, with the recalled values in scope
        // and the live ones elsewhere.
        expectValues(repository->record(&input, 0)->values(), expected);
    }
}

// Fixes the order in which a recall goes through the fields, with balance first and trim last.
TEST_F(InputDataLoaderTest, RecallRunsFromBalanceToTrim)
{
    OrvennaCore::Input input(&state, "/channel/5/input", 5, 5, OrvennaCore::InputChannelType, nullptr);
    const auto record = recallStored(input);

    std::vector<std::string> firstTouched;
    // A field can be read and written several times in one recall, so just its first access
    // counts. The comparison is by text, not by pointer, because firstTouched holds strings.
    for (const char *field : record->accesses()) {
        if (std::find(firstTouched.begin(), firstTouched.end(), field) == firstTouched.end())
            firstTouched.emplace_back(field);
    }
    // gainTrackingEnabled is in the list although it is not recalled, since its live value still
    // goes to the snapshot's record.
    const std::vector<std::string> expected{
        "balance", "width", "delay", "delayEnabled", "gainTrackingEnabled", "polarity", "trim"};
    EXPECT_EQ(firstTouched, expected);
}

// Both channel types write a change to the session record, but only the input channel passes it on
// to the loaded snapshot's record as well.
TEST_F(InputDataLoaderTest, ChangesReachTheSessionAndLoadedRecordsByDataScope)
{
    struct Case
    {
        OrvennaCore::ChannelType channelType;
        bool snapshotRecordTakesChange;
    };
    for (const Case c :
         {Case{OrvennaCore::InputChannelType, true}, Case{OrvennaCore::SoloChannelType, false}}) {
        SCOPED_TRACE(c.channelType);
        OrvennaCore::Input input(&state, "/channel/2/input", 2, 2, c.channelType, nullptr);
        repository->store(&input, 0, live);
        auto snapshotRecord = repository->store(&input, S, stored);
        loader.load(&input, {S, false, true});
        // The first load leaves the block with its session values.
        expectValues(liveValues(input), live);

        input.setTrim(-12.0f);
        input.setDelayEnabled(true);
        EXPECT_FLOAT_EQ(repository->record(&input, 0)->values().trim, -12.0f);
        EXPECT_TRUE(repository->record(&input, 0)->values().delayEnabled);
        // Comparing floats with == is sound here, as -12 is represented exactly and is stored
        // without arithmetic.
        EXPECT_EQ(snapshotRecord->values().trim == -12.0f, c.snapshotRecordTakesChange);

        // A later recall leaves a solo channel's block alone.
        loader.load(&input, {S, false, true});
        // The input channel returns to -3.5 although its record was just given -12, because this
        // recall does not keep the changed values. The solo channel stays at -12, so the
        // comparison is false, as its case expects.
        EXPECT_EQ(input.trimProperty.value() == stored.trim, c.snapshotRecordTakesChange);
    }
}

// Nothing is stored beforehand, so the load of S has to create the record and fill it from the
// block, leaving the block as it was.
TEST_F(InputDataLoaderTest, NewSnapshotRecordTakesTheLiveBlock)
{
    OrvennaCore::Input input(&state, "/channel/7/input", 7, 7, OrvennaCore::InputChannelType, nullptr);
    // The values are set before the first load because there is no session record to take them
    // from.
    setLive(input, live);
    loader.load(&input, {1, false, false});
    loader.load(&input, {S, false, false});
    // Stops the test here if no record was made, as the next line dereferences it.
    ASSERT_TRUE(repository->record(&input, S));
    expectValues(repository->record(&input, S)->values(), live);
    expectValues(liveValues(input), live);
}

} // namespace
