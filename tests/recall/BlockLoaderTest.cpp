/*
 * Tests the loaders of single channel blocks: Valvix, outputs, inserts, passbands and dynamics
 * processors. The usual course is to store differing values for the session, under id 0, and for
 * snapshot S, attach the block with a first load that takes the session values, and then load S
 * again as the recall under test. The scope flags of the block's channel decide whether that
 * recall takes the snapshot's values or keeps the live ones. The tests then compare the live block
 * with both records, since a recall can write to either.
 */
#include "tests/recall/ChannelRecords.h"
#include "tests/recall/LoaderConsole.h"

#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPassband.h"
#include "model/blocks/IValvix.h"
#include "model/channels/ISoloChannel.h"
#include "recall/loaders/DynamicsProcessorDataLoader.h"
#include "recall/loaders/InsertDataLoader.h"
#include "recall/loaders/OutputDataLoader.h"
#include "recall/loaders/PassbandDataLoader.h"
#include "recall/loaders/ValvixDataLoader.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecallTesting;
using OrvennaCore::IDynamicsProcessor;
using OrvennaCore::IInsert;
using OrvennaCore::IOutput;
using OrvennaCore::IPassband;
using OrvennaCore::IValvix;

namespace {

// The snapshot id used in the recalls below; id 0 stands for the session record.
constexpr quint64 S = LoadedSnapshot;

// One block loader over an in-memory repository, with the console's real scope manager.
template <typename Loader, typename Entity, typename Data, typename Record> struct BlockLoader
{
    explicit BlockLoader(const LoaderConsole &console) : loader(repository, console.scopeManager()) {}

    // Session and snapshot records as stored; the first load takes the session values.
    void storeAndAttach(Entity *block, const typename Record::Values &session,
                        const typename Record::Values &snapshot)
    {
        // Both records must be in place before the load, so that the values seen afterwards can be
        // traced to one of two known sets.
        repository->store(block, 0, session);
        repository->store(block, S, snapshot);
        loader.load(block, {S, true, false});
    }
    // Returns a copy taken at the time of the call, so a test asks again after an edit to see what
    // reached the record.
    typename Record::Values stored(Entity *block, quint64 snapshotId) const
    {
        return repository->record(block, snapshotId)->values();
    }

    // Declared before the loader because members are constructed in this order and the loader's
    // constructor takes this repository.
    std::shared_ptr<InMemoryRepository<Entity, Data, Record>> repository =
        std::make_shared<InMemoryRepository<Entity, Data, Record>>();
    Loader loader;
};

using ValvixLoader =
    BlockLoader<Orvenna::Core::ValvixDataLoader, IValvix, OrvennaCore::IValvixData, ValvixRecord>;
using OutputLoader =
    BlockLoader<Orvenna::Core::OutputDataLoader, IOutput, OrvennaCore::IOutputData, OutputRecord>;
using PassbandLoader =
    BlockLoader<Orvenna::Core::PassbandDataLoader, IPassband, OrvennaCore::IPassbandData, PassbandRecord>;
using InsertLoader =
    BlockLoader<Orvenna::Core::InsertDataLoader, IInsert, OrvennaCore::IInsertData, InsertRecord>;
using ProcessorLoader = BlockLoader<Orvenna::Core::DynamicsProcessorDataLoader, IDynamicsProcessor,
                                    OrvennaCore::IDynamicsProcessorData, DynamicsProcessorRecord>;

// Each test gets a fresh console, so scope flags and block values do not carry over. Cases inside
// one test share it, which is why a differing channel flag needs a channel of its own.
class BlockLoaderTest : public ::testing::Test
{
protected:
    LoaderConsole console;
};

// --- Valvix ---

TEST_F(BlockLoaderTest, ValvixFollowsItsChannelsScopeAndEditsReachBothRecords)
{
    ValvixLoader valvix(console);
    // Without the console's limit monitor no Valvix unit can be held, so the switch stays off.
    const ValvixValues session{false, 3, 1.0f};
    // Bias and drive differ from the session's values, so they show which record was taken; the
    // switch is off in both and cannot.
    const ValvixValues snapshot{false, 4, 12.5f};
    struct Case
    {
        int channel;
        bool loadValvix;
        ValvixValues expected;
    };
    // Channel 1 has its Valvix data out of scope and must keep the session values; channel 2 is in
    // scope and must take the snapshot's.
    const Case cases[] = {{1, false, session}, {2, true, snapshot}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.channel);
        console.channelScope(OrvennaCore::InputChannelType, quint16(c.channel))
            ->setLoadValvixData(c.loadValvix);
        IValvix *block = console.input(c.channel)->valvix();
        valvix.storeAndAttach(block, session, snapshot);
        ASSERT_EQ(block->biasProperty.value(), session.bias) << "the first load takes the session record";

        // The block is already attached, so this second load is the recall that obeys the scope
        // flag.
        valvix.loader.load(block, {S, true, false});

        EXPECT_EQ(block->enabledProperty.value(), c.expected.enabled);
        EXPECT_EQ(block->biasProperty.value(), c.expected.bias);
        EXPECT_FLOAT_EQ(block->driveProperty.value(), c.expected.drive);
        // For channel 1 the snapshot record changes from bias 4 and drive 12.5 to the live 3 and
        // 1.0; for channel 2 it stays as stored.
        const ValvixValues record = valvix.stored(block, S);
        EXPECT_EQ(record.enabled, c.expected.enabled) << "out of scope the record takes the live value";
        EXPECT_EQ(record.bias, c.expected.bias);
        EXPECT_FLOAT_EQ(record.drive, c.expected.drive);

        // An edit after the recall is written to the session record and to the loaded snapshot's
        // record, whether or not the block was in scope.
        block->driveProperty.set(20.0f, false, 0);
        EXPECT_FLOAT_EQ(valvix.stored(block, 0).drive, 20.0f);
        EXPECT_FLOAT_EQ(valvix.stored(block, S).drive, 20.0f);
    }
}

// --- Output and insert trims ---

TEST_F(BlockLoaderTest, RecalledTrimsAreClampedAndReachTheSessionRecordOnly)
{
    OutputLoader outputs(console);
    struct Case
    {
        OrvennaCore::IChannel *channel;
        IOutput *block;
        float storedTrim;
        // The live result after clamping to the range from -20 to 20: a stored -30 gives -20, a
        // stored 25 gives 20.
        float expectedTrim;
        OrvennaCore::ChannelBusSendPosition expectedPosition;
    };
    // Only an input channel taps before the fader.
    const Case cases[] = {
        {console.input(1), console.input(1)->output(), -30.0f, -20.0f, OrvennaCore::PreFade},
        {console.input(2), console.input(2)->output(), 25.0f, 20.0f, OrvennaCore::PreFade},
        {console.bus(1), console.bus(1)->output(), -30.0f, -20.0f, OrvennaCore::PostFade},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.storedTrim);
        // The session says PostFade and the snapshot PreFade, so an input that ends on PreFade has
        // taken the recall, while the bus refuses it and stays on PostFade.
        outputs.storeAndAttach(c.block, {0.0f, OrvennaCore::PostFade}, {c.storedTrim, OrvennaCore::PreFade});

        outputs.loader.load(c.block, {S, true, false});

        EXPECT_FLOAT_EQ(c.block->trimProperty.value(), c.expectedTrim);
        EXPECT_EQ(c.block->outputPositionProperty.value(), c.expectedPosition);
        // The clamped value is what the session record gets. For the first case it holds -20 while
        // the snapshot still holds -30, so a recall does not alter the snapshot here.
        EXPECT_FLOAT_EQ(outputs.stored(c.block, 0).trim, c.expectedTrim);
        EXPECT_FLOAT_EQ(outputs.stored(c.block, S).trim, c.storedTrim) << "the snapshot keeps what it stored";
    }

    InsertLoader inserts(console);
    IInsert *pre = console.input(1)->preInsert();
    // The send trim of 25 lies above the insert's upper limit of 18, which is lower than the
    // output's 20; the return trim of -3 is within range and passes unchanged.
    inserts.storeAndAttach(pre, {false, 0.0f, 0.0f}, {true, 25.0f, -3.0f});
    inserts.loader.load(pre, {S, true, false});
    EXPECT_TRUE(pre->enabledProperty.value());
    EXPECT_FLOAT_EQ(pre->sendTrimProperty.value(), 18.0f);
    EXPECT_FLOAT_EQ(pre->returnTrimProperty.value(), -3.0f);
    EXPECT_FLOAT_EQ(inserts.stored(pre, 0).sendTrim, 18.0f);
    EXPECT_FLOAT_EQ(inserts.stored(pre, S).sendTrim, 25.0f);
}

// The recording insert is session-wide (data scope 1): no snapshot recalls it.
TEST_F(BlockLoaderTest, InsertsFollowTheirOwnFlagsAndTheRecordingInsertIsSessionWide)
{
    InsertLoader inserts(console);
    OrvennaCore::IInputChannel *channel = console.input(3);
    const auto scope = console.channelScope(OrvennaCore::InputChannelType, 3);
    // The two flags are set to opposite values, so a loader that read the wrong one would fail for
    // both inserts.
    scope->setLoadPreInsertData(false);
    scope->setLoadPostInsertData(true);
    const InsertValues session{false, 0.0f, 0.0f};
    const InsertValues snapshot{true, 3.0f, -3.0f};
    struct Case
    {
        IInsert *insert;
        bool recalled;
    };
    // The recording insert is expected to keep the session values although no flag is set for it
    // here.
    const Case cases[] = {
        {channel->preInsert(), false}, {channel->postInsert(), true}, {channel->recordingInsert(), false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.insert->insertType());
        inserts.storeAndAttach(c.insert, session, snapshot);
        inserts.loader.load(c.insert, {S, true, false});
        const InsertValues expected = c.recalled ? snapshot : session;
        EXPECT_EQ(c.insert->enabledProperty.value(), expected.enabled);
        EXPECT_FLOAT_EQ(c.insert->sendTrimProperty.value(), expected.sendTrim);
        // Data scope 3 marks an insert that snapshots cover, so its record ends up equal to the
        // live values: the pre-insert's return trim goes from -3 to 0. The recording insert also
        // stays at 0 live, but its snapshot record must still hold -3.
        const InsertValues record = c.insert->dataScope() == 3 ? expected : snapshot;
        EXPECT_FLOAT_EQ(inserts.stored(c.insert, S).returnTrim, record.returnTrim)
            << "a kept value is written, a session-wide insert's record left alone";
    }
}

// --- Passbands ---

TEST_F(BlockLoaderTest, FilterBlocksFollowTheFlagOfTheBlockTheyBelongTo)
{
    PassbandLoader passbands(console);
    OrvennaCore::IInputChannel *channel = console.input(4);
    const auto scope = console.channelScope(OrvennaCore::InputChannelType, 4);
    // Three flags cover the three passbands of one channel: the filter flag rules the equaliser's,
    // and the other two rule those inside the multi-band and keyed dynamics. With just the filter
    // flag off, a loader that used it for every passband would fail.
    scope->setLoadFilterData(false);
    scope->setLoadKeyedDynamicsData(true);
    scope->setLoadMultibandDynamicsData(true);
    // The records differ in all four fields, so a field left out of the recall is noticed.
    const PassbandValues session{false, 80.0f, false, 12000.0f};
    const PassbandValues snapshot{true, 120.0f, true, 9000.0f};
    struct Case
    {
        IPassband *block;
        bool recalled;
    };
    const Case cases[] = {{channel->equaliser()->passband(), false},
                          {channel->multiBandDynamics()->passband(), true},
                          {channel->keyedDynamics()->passband(), true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.block->passbandType());
        passbands.storeAndAttach(c.block, session, snapshot);
        passbands.loader.load(c.block, {S, true, false});
        const PassbandValues expected = c.recalled ? snapshot : session;
        EXPECT_EQ(c.block->highPassFilterEnabledProperty.value(), expected.highPassEnabled);
        EXPECT_FLOAT_EQ(c.block->highPassFilterFrequencyProperty.value(), expected.highPassFrequency);
        EXPECT_EQ(c.block->lowPassFilterEnabledProperty.value(), expected.lowPassEnabled);
        EXPECT_FLOAT_EQ(c.block->lowPassFilterFrequencyProperty.value(), expected.lowPassFrequency);
        // For the equaliser's passband the snapshot record is rewritten with the kept values: its
        // low-pass frequency goes from 9000 to 12000 and its high-pass switch from on to off.
        const PassbandValues record = passbands.stored(c.block, S);
        EXPECT_EQ(record.highPassEnabled, expected.highPassEnabled);
        EXPECT_FLOAT_EQ(record.lowPassFrequency, expected.lowPassFrequency);
    }
}

// --- Dynamics processors ---

void expectProcessor(const IDynamicsProcessor *processor, const DynamicsProcessorValues &v)
{
    // The live processor is read through its getters, so this sees the values after any limits it
    // applies.
    EXPECT_FLOAT_EQ(processor->gain(), v.gain);
    EXPECT_FLOAT_EQ(processor->range(), v.range);
    EXPECT_FLOAT_EQ(processor->threshold(), v.threshold);
    EXPECT_EQ(processor->knee(), v.knee);
    EXPECT_FLOAT_EQ(processor->ratio(), v.ratio);
    EXPECT_FLOAT_EQ(processor->attack(), v.attack);
    EXPECT_FLOAT_EQ(processor->release(), v.release);
    EXPECT_FLOAT_EQ(processor->hold(), v.hold);
}

// The same comparison for a stored record, so that a test can hold the live processor and its
// records against one set of expected values.
void expectRecord(const DynamicsProcessorValues &record, const DynamicsProcessorValues &v)
{
    EXPECT_FLOAT_EQ(record.gain, v.gain);
    EXPECT_FLOAT_EQ(record.range, v.range);
    EXPECT_FLOAT_EQ(record.threshold, v.threshold);
    EXPECT_EQ(record.knee, v.knee);
    EXPECT_FLOAT_EQ(record.ratio, v.ratio);
    EXPECT_FLOAT_EQ(record.attack, v.attack);
    EXPECT_FLOAT_EQ(record.release, v.release);
    EXPECT_FLOAT_EQ(record.hold, v.hold);
}

TEST_F(BlockLoaderTest, KeyedProcessorKeepsItsValuesWhileMultiBandOnesAreRecalled)
{
    ProcessorLoader processors(console);
    OrvennaCore::IInputChannel *channel = console.input(5);
    // Only the keyed flag is changed. The multi-band flag keeps the scope's default, under which
    // the first and third processors are recalled.
    console.channelScope(OrvennaCore::InputChannelType, 5)->setLoadKeyedDynamicsData(false);
    const DynamicsProcessorValues session{2.0f, -40.0f, -20.0f, 1, 2.0f, 0.01f, 0.1f, 0.02f};
    const DynamicsProcessorValues snapshot{6.0f, -60.0f, -30.0f, 2, 4.0f, 0.02f, 0.5f, 0.05f};
    struct Case
    {
        IDynamicsProcessor *processor;
        bool recalled;
    };
    const Case cases[] = {{channel->keyedDynamics()->processor(), false},
                          {channel->multiBandDynamics()->firstProcessor(), true},
                          {channel->multiBandDynamics()->thirdProcessor(), true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.processor->dynamicsType());
        processors.storeAndAttach(c.processor, session, snapshot);
        // Confirms the starting point, so a processor that holds the snapshot's values later can
        // have got them only from the next load.
        expectProcessor(c.processor, session);

        processors.loader.load(c.processor, {S, true, false});

        const DynamicsProcessorValues expected = c.recalled ? snapshot : session;
        expectProcessor(c.processor, expected);
        // Both records end up equal to the live processor. For the keyed one the snapshot record
        // takes the kept session values; for the multi-band ones the session record takes the
        // recalled values.
        expectRecord(processors.stored(c.processor, S), expected);
        expectRecord(processors.stored(c.processor, 0), expected);
    }
}

TEST_F(BlockLoaderTest, MissingProcessorRecordIsMadeFromTheProcessorsOwnDefaults)
{
    ProcessorLoader processors(console);
    IDynamicsProcessor *processor = console.input(6)->multiBandDynamics()->secondProcessor();
    const DynamicsProcessorValues session{2.0f, -40.0f, -20.0f, 1, 2.0f, 0.01f, 0.1f, 0.02f};
    // Only a session record is stored, so the later load of S finds nothing to read.
    processors.repository->store(processor, 0, session);
    // Binds the processor to another snapshot first, so that loading S is a change of snapshot and
    // not the first load.
    processors.loader.load(processor, {OtherSnapshot, true, false});
    // Switched on so that the check after the load can show that loading S turns it off again.
    processor->setListen(true);

    processors.loader.load(processor, {S, false, true});

    EXPECT_FALSE(processor->listen());
    // The new record matches the live processor, and the ratio is no longer the session's 2.0, so
    // the values were not carried over from before the load.
    const DynamicsProcessorValues created = processors.stored(processor, S);
    EXPECT_FLOAT_EQ(created.threshold, processor->threshold());
    EXPECT_FLOAT_EQ(created.ratio, processor->ratio());
    EXPECT_NE(processor->ratio(), session.ratio) << "reset to its band's defaults";
}

// Blocks of a solo channel are bound to their session record only.
TEST_F(BlockLoaderTest, SoloChannelBlocksNeverTakeSnapshotValues)
{
    OrvennaCore::ISoloChannel *solo = console.session->soloChannels().at(0);
    OutputLoader outputs(console);
    ProcessorLoader processors(console);
    IOutput *output = solo->output();
    IDynamicsProcessor *processor = solo->multiBandDynamics()->firstProcessor();
    // The session trim of -100 and the snapshot trim of 0 are far apart, so a wrongly recalled
    // value would show at once.
    outputs.storeAndAttach(output, {-100.0f, OrvennaCore::PostFade}, {0.0f, OrvennaCore::PostFade});
    // The empty braces store a snapshot record with default values, which the last check compares
    // with to see that nothing was written there.
    processors.storeAndAttach(processor, {2.0f, -40.0f, -20.0f, 1, 2.0f, 0.01f, 0.1f, 0.02f}, {});

    outputs.loader.load(output, {S, true, false});
    processors.loader.load(processor, {S, true, false});
    // The edits come after the recall, to show that they too go to the session record and pass the
    // snapshot by, unlike the Valvix edit on an input channel.
    output->trimProperty.set(-120.0f, false, 0);
    processor->setRatio(8.0f);

    // An input or bus output would have clamped -120 to -20.
    EXPECT_FLOAT_EQ(outputs.stored(output, 0).trim, -120.0f) << "a solo output reaches -150 dB";
    // Still the stored 0, so neither the recall nor the edit has touched the snapshot record.
    EXPECT_FLOAT_EQ(outputs.stored(output, S).trim, 0.0f);
    EXPECT_FLOAT_EQ(processors.stored(processor, 0).ratio, 8.0f);
    EXPECT_FLOAT_EQ(processors.stored(processor, S).ratio, DynamicsProcessorValues{}.ratio);
}

} // namespace
