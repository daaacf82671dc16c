/*
 * Checks how channel, block and control group serializers answer from JSON that is complete,
 * partial or malformed. A channel is wrapped under its root key and passed to fromJson, after
 * which getters return plain values and child getters return serializers built from nested
 * objects. Bad values turn into defaults and missing children into null. Senders and group members
 * are looked up through the registry or session given to fromJson. The preset tests take the
 * longer way, storing bytes through the database thread and waiting for the queued write before
 * createSerializer is called.
 */
#include "tests/pluginhost/serializers/SerializerTestSupport.h"
#include "tests/support/ConsoleAssembly.h"

#include "assembly/console/IConsole.h"
#include "assembly/presets/Preset.h"
#include "assembly/session/Session.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/copy/ICopyableInput.h"
#include "model/copy/ICopyablePanner.h"
#include "pluginhost/serializers/BusChannelSerializer.h"
#include "pluginhost/serializers/ControlGroupSerializer.h"
#include "pluginhost/serializers/EqualiserSerializer.h"
#include "pluginhost/serializers/InputChannelSerializer.h"
#include "pluginhost/serializers/InputSerializer.h"
#include "pluginhost/serializers/KeyedDynamicsSerializer.h"
#include "pluginhost/serializers/MultiBandDynamicsSerializer.h"

#include <QJsonArray>

#include <gmock/gmock.h>

#include <thread>

using namespace Orvenna::Core;

namespace {

QJsonDocument document(const QJsonObject &object)
{
    return QJsonDocument(object);
}

// The registry is needed only where a test follows a route to a sender, so the others leave it
// null.
std::unique_ptr<InputChannelSerializer> input(const QJsonObject &channel,
                                              std::shared_ptr<ISocketRegistry> registry = nullptr)
{
    return InputChannelSerializer::fromJson(document({{"inputChannel", channel}}), std::move(registry));
}

// A receiver-socket object routed to the internal socket with that id.
QJsonObject routeTo(int id)
{
    // With a version present the id is looked up as written; without one, an internal id such as
    // 1440 would be renumbered first.
    return {{"route", QJsonObject{{"version", 3},
                                  {"portType", 0},
                                  {"portNumber", 0},
                                  {"portDeviceType", 1},
                                  {"deviceType", 3},
                                  {"deviceNumber", 0},
                                  {"cardType", 6},
                                  {"cardNumber", 0},
                                  {"type", 1},
                                  {"id", id}}}};
}

std::unique_ptr<BusChannelSerializer> bus(const QJsonObject &channel)
{
    return BusChannelSerializer::fromJson(document({{"busChannel", channel}}), nullptr);
}

// createSerializer over presets stored in a real session file.
class PresetSerializerTest : public testing::Test
{
protected:
    std::unique_ptr<Preset> storedPreset(quint32 type, const QByteArray &data)
    {
        // The bytes go to the repository only and are not handed to the Preset below, so
        // createSerializer has to fetch them by row id. The id comes back while the write may
        // still be queued, which is why the tests wait before reading.
        const qint64 id = store.repositories.presets->insertPreset({type, 0, 0, "P", "G", ""}, data);
        // An ASSERT cannot be used here, because it returns without a value and this function has
        // to return a preset.
        EXPECT_NE(id, 0);
        return std::make_unique<Preset>(id, 0, type, 0, 0, "P", "G", "", store.repositories.presets, nullptr,
                                        nullptr);
    }

    // Outlives the presets made in a test body, and its destructor stops and joins the database
    // thread.
    SerializerTest::SessionStore store;
};

TEST_F(PresetSerializerTest, OnlyAChannelDocumentOfAChannelPresetMakesASerializer)
{
    // A valid document, so the rows with preset types 1 and 2 can fail only because of their type.
    // Without its last two characters it loses both closing braces and no longer parses.
    const QByteArray inputDocument = R"({"inputChannel":{"name":"Vox"}})";
    struct Case
    {
        const char *name;
        quint32 type;
        QByteArray data;
    };
    // The empty row is stored first, so that the last one's data shows all of them written.
    const std::vector<Case> cases = {
        {"empty data", 0, ""},
        {"graphic-EQ preset", 1, inputDocument},
        {"effect preset", 2, inputDocument},
        {"not JSON", 0, "x{"},
        {"an array", 0, "[1,2]"},
        {"channel key not an object", 0, R"({"busChannel":5})"},
        {"unknown key", 0, R"({"matrixChannel":{}})"},
        {"truncated", 0, inputDocument.left(inputDocument.size() - 2)},
    };
    std::vector<std::unique_ptr<Preset>> presets;
    for (const Case &c : cases)
        presets.push_back(storedPreset(c.type, c.data));
    // Waiting polls until the data is not empty and gives up after five seconds, so it must be
    // given a row that has data. The empty row would never satisfy it.
    ASSERT_TRUE(store.waitForPresetData(presets.back()->rowId()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(presets[i]->createSerializer(), nullptr);
    }
    // A row that is gone.
    EXPECT_EQ(
        Preset(999, 0, 0, 0, 0, "", "", "", store.repositories.presets, nullptr, nullptr).createSerializer(),
        nullptr);
}

TEST_F(PresetSerializerTest, EachChannelKeyMakesItsSerializerAndInputComesFirst)
{
    // The bus key stands first in the text, yet the input serializer is the one made, so the
    // choice does not follow the order in the document.
    const auto both = storedPreset(0, R"({"busChannel":{"busMode":1},"inputChannel":{"name":"In"}})");
    const auto busOnly = storedPreset(0, R"({"busChannel":{}})");
    const auto group = storedPreset(0, R"({"controlGroupChannel":{"mode":1}})");
    ASSERT_TRUE(store.waitForPresetData(group->rowId()));

    const auto fromBoth = both->createSerializer();
    // The cast also gives null when no serializer was made, so this one check covers both failures
    // and guards the call that follows.
    ASSERT_NE(dynamic_cast<InputChannelSerializer *>(fromBoth.get()), nullptr);
    EXPECT_EQ(fromBoth->name(), "In");

    // Every getter of an empty bus channel answers its default.
    const auto fromBus = busOnly->createSerializer();
    const auto *busChannel = dynamic_cast<BusChannelSerializer *>(fromBus.get());
    ASSERT_NE(busChannel, nullptr);
    EXPECT_EQ(busChannel->channelType(), OrvennaCore::BusChannelType);
    EXPECT_EQ(busChannel->busMode(), OrvennaCore::AuxBusMode);
    EXPECT_EQ(busChannel->name(), "");
    EXPECT_EQ(busChannel->stereoMode(), Mono);
    EXPECT_EQ(busChannel->faderGain(), 0.0f);
    EXPECT_FALSE(busChannel->muted());
    EXPECT_EQ(busChannel->sendCount(), 0);
    // With no sends stored, position 0 is already past the end and gives null.
    EXPECT_EQ(busChannel->busSendFor(0), nullptr);
    const CopyableChannelBlocks blocks = busChannel->copyableBlocks();
    EXPECT_EQ(blocks.input, nullptr);
    EXPECT_EQ(blocks.panner, nullptr);

    const auto fromGroup = group->createSerializer();
    const auto *controlGroup = dynamic_cast<ControlGroupSerializer *>(fromGroup.get());
    ASSERT_NE(controlGroup, nullptr);
    EXPECT_EQ(controlGroup->controlMode(), OrvennaCore::MuteGroup);
    EXPECT_EQ(controlGroup->memberCount(), 0);
}

TEST(ChannelSerializerTest, ChannelTypeFollowsTheBusMode)
{
    const std::vector<std::pair<QJsonValue, OrvennaCore::ChannelType>> cases = {
        {2, OrvennaCore::MasterChannelType},
        {3, OrvennaCore::MatrixChannelType},
        {0, OrvennaCore::BusChannelType},
        {1, OrvennaCore::BusChannelType},
        {QJsonValue(), OrvennaCore::BusChannelType}};
    for (const auto &[mode, type] : cases) {
        // The null row has no number to show, so it is traced as -1.
        SCOPED_TRACE(mode.toInt(-1));
        QJsonObject channel;
        // A null mode stands for a channel without the key. Inserting it would store a JSON null,
        // which is a different input.
        if (!mode.isNull())
            channel.insert("busMode", mode);
        EXPECT_EQ(bus(channel)->channelType(), type);
    }
    EXPECT_EQ(input({})->channelType(), OrvennaCore::InputChannelType);
}

TEST(ChannelSerializerTest, ValuesOfTheWrongJsonTypeReadAsDefaults)
{
    // The mode can come from two keys. The boolean "stereo" counts only when "stereoMode" is
    // absent: with mode 0 beside it the channel stays mono. It also has to be a real boolean, so 1
    // is ignored.
    EXPECT_EQ(input({{"stereo", true}})->stereoMode(), Stereo);
    EXPECT_EQ(input({{"stereoMode", 0}, {"stereo", true}})->stereoMode(), Mono);
    EXPECT_EQ(input({{"stereo", 1}})->stereoMode(), Mono);
    EXPECT_EQ(input({{"stereoMode", 3}})->stereoMode(), LRM);

    // Each value fails in its own way. 1 is not a boolean, "x" and 7 have the wrong type, 2.5 is
    // not whole, and 3000000000 is beyond the int limit of 2147483647, so these give defaults. The
    // weight is a valid number too large for a float and is limited to the largest float instead
    // of falling back to 0.
    const auto channel = input({{"mute", 1},
                                {"gain", "x"},
                                {"eqDynOrder", 2.5},
                                {"name", 7},
                                {"automixerWeight", 1e300},
                                {"automixerMode", 3000000000.0}});
    EXPECT_FALSE(channel->muted());
    EXPECT_EQ(channel->faderGain(), 0.0f);
    EXPECT_EQ(channel->eqDynamicsOrder(), 0);
    EXPECT_EQ(channel->name(), "");
    EXPECT_EQ(channel->automixWeight(), std::numeric_limits<float>::max());
    EXPECT_EQ(channel->automixMode(), 0);
}

TEST(ChannelSerializerTest, EnumerationsOutsideTheirRangeReadAsTheirFirstValue)
{
    struct Case
    {
        const char *name;
        int read;
        int expected;
    };
    // Rows such as automixer mode 2, accepted next to the refused 9, and polarity 3, accepted next
    // to the refused 4, show that the fallback is not applied to valid values. The values are read
    // while the table is built, so the temporary serializers are no longer needed when the loop
    // runs.
    const std::vector<Case> cases = {
        {"stereo mode 7", input({{"stereoMode", 7}})->stereoMode(), Mono},
        {"stereo mode -1", input({{"stereoMode", -1}})->stereoMode(), Mono},
        {"automixer mode 9", input({{"automixerMode", 9}})->automixMode(), MixerOff},
        {"automixer mode 2", input({{"automixerMode", 2}})->automixMode(), MixerB},
        {"order 2", input({{"eqDynOrder", 2}})->eqDynamicsOrder(), EqualiserFirst},
        {"bus mode 4", bus({{"busMode", 4}})->busMode(), OrvennaCore::AuxBusMode},
        {"send position 3", ChannelBusSendSerializer({{"position", 3}}).position(), OrvennaCore::PostFade},
        {"send bus mode 4", ChannelBusSendSerializer({{"busmode", 4}}).busMode(), OrvennaCore::AuxBusMode},
        {"polarity 4", InputSerializer({{"polarity", 4}}).polarity(), OrvennaCore::PolarityNormal},
        {"polarity 3", InputSerializer({{"polarity", 3}}).polarity(), OrvennaCore::PolarityRightReversed},
        {"band type 3", EqualiserBandSerializer({{"type", 3}}).bandType(), OrvennaCore::BellBand},
        {"band dynamics mode 2", EqualiserBandSerializer({{"dynamicMode", 2}}).dynamicsMode(), Over},
        {"multiband mode 3", MultiBandDynamicsSerializer({{"mode", 3}}).mode(), OrvennaCore::CompressorMode},
        {"keyed mode 3", KeyedDynamicsSerializer({{"mode", 3}}, nullptr).mode(),
         OrvennaCore::KeyedCompressorMode},
        {"control mode 2",
         ControlGroupSerializer::fromJson(document({{"controlGroupChannel", QJsonObject{{"mode", 2}}}}),
                                          nullptr)
             ->controlMode(),
         OrvennaCore::ControlGroup},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read, c.expected);
    }
}

TEST(BlockSerializerTest, KeyedModeBusModeBandsAndProcessorsFollowTheirOwnRules)
{
    // A missing mode and an unreadable one differ: without the key the answer is 1, while the text
    // "2" is present but not a number and gives 0.
    EXPECT_EQ(KeyedDynamicsSerializer({}, nullptr).mode(), 1);
    EXPECT_EQ(KeyedDynamicsSerializer({{"mode", 0}}, nullptr).mode(), 0);
    EXPECT_EQ(KeyedDynamicsSerializer({{"mode", "2"}}, nullptr).mode(), 0);

    // A send reads its mode from "busmode" in lower case and ignores "busMode", the spelling a bus
    // channel uses. Making the two keys alike would change how stored sends are read.
    EXPECT_EQ(ChannelBusSendSerializer({{"busMode", 1}}).busMode(), OrvennaCore::AuxBusMode);
    EXPECT_EQ(ChannelBusSendSerializer({{"busmode", 1}}).busMode(), OrvennaCore::GroupBusMode);

    // The element 7 is not an object but still takes up a place: the count is 3 and band 1 is
    // null, so the last band keeps index 2. A frequency of 1000.5 is not whole and reads as 0,
    // while its band still exists.
    const EqualiserSerializer equaliser(
        {{"bands", QJsonArray{QJsonObject{{"frequency", 1000.5}}, 7, QJsonObject{{"frequency", 1000}}}}});
    EXPECT_EQ(equaliser.bandCount(), 3);
    ASSERT_NE(equaliser.copyableBand(0), nullptr);
    EXPECT_EQ(equaliser.copyableBand(0)->frequency(), 0);
    EXPECT_EQ(equaliser.copyableBand(1), nullptr);
    ASSERT_NE(equaliser.copyableBand(2), nullptr);
    EXPECT_EQ(equaliser.copyableBand(2)->frequency(), 1000);
    EXPECT_EQ(equaliser.copyableBand(3), nullptr);
    EXPECT_EQ(EqualiserSerializer({{"bands", 3}}).bandCount(), 0);

    const QJsonObject processor{{"listen", true}, {"enabled", true}, {"knee", 2}};
    const MultiBandDynamicsSerializer multiband({{"processors", QJsonArray{processor, processor}}});
    // Indexes are checked at both ends. Two processors are stored, so -1, 2 and 3 all give null.
    EXPECT_EQ(multiband.copyableProcessor(3), nullptr);
    EXPECT_EQ(multiband.copyableProcessor(-1), nullptr);
    EXPECT_EQ(multiband.copyableProcessor(2), nullptr);
    ASSERT_NE(multiband.copyableProcessor(1), nullptr);
    // The stored object says listen is true, but the multiband reader answers false, while enabled
    // and knee come through from the same object.
    EXPECT_FALSE(multiband.copyableProcessor(1)->listen());
    EXPECT_TRUE(multiband.copyableProcessor(1)->enabled());
    EXPECT_EQ(multiband.copyableProcessor(1)->knee(), 2);
}

TEST(ChannelSerializerTest, SendsAreReadByPosition)
{
    const auto channel =
        input({{"busSends", QJsonArray{QJsonObject{{"gain", -1}}, 4, QJsonObject{{"gain", -3}}}}});
    // Unreadable elements are counted, not skipped. The send with gain -3 therefore stays at
    // position 2, and callers have to expect null for a position below the count.
    EXPECT_EQ(channel->sendCount(), 3);
    ASSERT_NE(channel->busSendFor(0), nullptr);
    EXPECT_EQ(channel->busSendFor(0)->gain(), -1.0f);
    EXPECT_EQ(channel->busSendFor(1), nullptr);
    ASSERT_NE(channel->busSendFor(2), nullptr);
    EXPECT_EQ(channel->busSendFor(2)->gain(), -3.0f);
    EXPECT_EQ(channel->busSendFor(3), nullptr);
    EXPECT_EQ(channel->busSendFor(2)->copyablePanner(), nullptr);
}

TEST(ChannelSerializerTest, AChildIsMadeOnceAndAMissingOneIsAskedAgain)
{
    const auto channel = input({{"recordingInsert", QJsonObject{{"enabled", true}}},
                                {"inputSockets", 5},
                                {"pan", QJsonObject{{"balance", 0.5}}},
                                {"busSends", QJsonArray{QJsonObject{{"pan", QJsonObject{}}}}}});
    const ICopyableInsert *insert = channel->copyableRecordingInsert();
    ASSERT_NE(insert, nullptr);
    EXPECT_TRUE(insert->enabled());
    // Comparing addresses shows that the child is kept after the first request and not rebuilt, so
    // a pointer obtained earlier still refers to the same object.
    EXPECT_EQ(channel->copyableRecordingInsert(), insert);
    // The stored value 5 is no object, so there is no child to keep; asking a second time has to
    // give null again.
    EXPECT_EQ(channel->copyableReceiver(), nullptr);
    EXPECT_EQ(channel->copyableReceiver(), nullptr);
    EXPECT_EQ(channel->busSendFor(0), channel->busSendFor(0));
    EXPECT_EQ(channel->busSendFor(0)->copyablePanner(), channel->busSendFor(0)->copyablePanner());
    // An empty object is enough to make a panner. Only a missing or unusable value gives null.
    EXPECT_NE(channel->busSendFor(0)->copyablePanner(), nullptr);

    // The blocks are a plain set of pointers, so two separate results share the same children.
    const CopyableChannelBlocks first = channel->copyableBlocks();
    const CopyableChannelBlocks second = channel->copyableBlocks();
    ASSERT_NE(first.panner, nullptr);
    EXPECT_EQ(first.panner, second.panner);
    EXPECT_FLOAT_EQ(first.panner->balance(), 0.5f);
    EXPECT_EQ(first.equaliser, nullptr);
}

TEST(ChannelSerializerTest, ThreadsAskingForTheBlocksAtOnceGetTheSameBlocks)
{
    const auto channel = input({{"input", QJsonObject{{"trim", 3}}},
                                {"keyed", QJsonObject{}},
                                {"equaliser", QJsonObject{{"enabled", true}}}});
    constexpr int threadCount = 8;
    // Sized before the threads start, so each one writes its own element and the vector never
    // reallocates under them.
    std::vector<CopyableChannelBlocks> seen(threadCount);
    std::vector<std::thread> threads;
    std::atomic<bool> go{false};
    for (int i = 0; i < threadCount; ++i) {
        // The index is captured by value because the loop goes on changing it while the thread
        // runs; the rest is shared by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, i] {
            // Holds the threads back until all eight exist, so that their first requests are
            // likely to overlap while the children are not yet made.
            while (!go.load())
                std::this_thread::yield();
            seen[i] = channel->copyableBlocks();
        });
    }
    go = true;
    // Joining has to come before the results are read: it makes each thread's write visible here
    // and ends the access to the vector.
    for (std::thread &thread : threads)
        thread.join();
    for (const CopyableChannelBlocks &blocks : seen) {
        ASSERT_NE(blocks.input, nullptr);
        EXPECT_EQ(blocks.input, seen[0].input);
        EXPECT_EQ(blocks.keyedDynamics, seen[0].keyedDynamics);
        EXPECT_EQ(blocks.equaliser, seen[0].equaliser);
    }
    EXPECT_FLOAT_EQ(seen[0].input->trim(), 3.0f);
}

TEST(ChannelSerializerTest, KeyedAndInputSocketsFindSendersThroughTheChannelsRegistry)
{
    // Both senders use the default place, which matches the place fields written by routeTo, so
    // only the id tells them apart.
    SerializerTest::SocketSetup sockets;
    auto key = sockets.addSender(1, 2222);
    auto left = sockets.addSender(1, 1111);
    const auto channel = input({{"keyed", QJsonObject{{"sideChain", routeTo(2222)}}},
                                {"inputSockets", QJsonObject{{"left", routeTo(1111)}, {"right", 1}}}},
                               sockets.registry);
    // The registry was given to the channel only; finding the sender here shows that it is passed
    // down to the nested sockets.
    const ICopyableReceiverSocket *keyInput = channel->copyableBlocks().keyedDynamics->copyableKeyInput();
    ASSERT_NE(keyInput, nullptr);
    EXPECT_EQ(keyInput->routedSocket().lock(), key);
    const auto *receiver = dynamic_cast<const AudioReceiverSerializer *>(channel->copyableReceiver());
    ASSERT_NE(receiver, nullptr);
    ASSERT_NE(receiver->copyableFirstSocket(), nullptr);
    EXPECT_EQ(receiver->copyableFirstSocket()->routedSocket().lock(), left);
    // The "right" entry is the number 1 and the centre one is missing; both give null without
    // disturbing the left socket.
    EXPECT_EQ(receiver->copyableSecondSocket(), nullptr);
    EXPECT_EQ(receiver->copyableCentreSocket(), nullptr);
}

TEST(ControlGroupSerializerTest, MembersAreFoundThroughTheSession)
{
    TestSupport::ConsoleAssembly assembly;
    // Declared after the assembly, so it is destroyed before the factory that made the console.
    QObject owner;
    OrvennaCore::ISession *session = assembly.consoleFactory.createConsole(&owner)->session();
    // Members are resolved through the concrete session type, while the console hands out the
    // interface, hence the cast and its check.
    const auto *resolver = dynamic_cast<const OrvennaCore::Session *>(session);
    ASSERT_NE(resolver, nullptr);

    // Type 0 leads to the input channels and type 1 to the bus channels. The third and fourth
    // elements cannot be resolved but still count, so member positions match the stored array.
    const auto group = ControlGroupSerializer::fromJson(
        document(
            {{"controlGroupChannel",
              QJsonObject{{"members", QJsonArray{QJsonObject{{"type", 0}, {"number", 5}},
                                                 QJsonObject{{"type", 1}, {"number", 3}, {"spillIndex", 9}},
                                                 QJsonObject{{"type", 2}, {"number", 0}}, 8}}}}}),
        resolver);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->memberCount(), 4);
    // Channel numbers count from 1.
    EXPECT_EQ(group->memberAt(0), static_cast<IControlGroupMember *>(session->inputChannels().at(4)));
    // The cast converts the channel to the same base that memberAt returns, so both sides of the
    // comparison are pointers of one type. Number 3 is found at index 2.
    EXPECT_EQ(group->memberAt(1), static_cast<IControlGroupMember *>(session->busChannels().at(2)));
    // No channel of that kind, an element that is no object, a place past the end.
    EXPECT_EQ(group->memberAt(2), nullptr);
    EXPECT_EQ(group->memberAt(3), nullptr);
    EXPECT_EQ(group->memberAt(4), nullptr);
    // Without a stored index, a member's position serves as its spill index: 0 for the first and 2
    // for the third, even though the third has no channel. A stored 9 wins over position 1. The
    // value 255 answers for an element that is no object and for a position past the end.
    EXPECT_EQ(group->spillIndexAt(0), 0);
    EXPECT_EQ(group->spillIndexAt(1), 9);
    EXPECT_EQ(group->spillIndexAt(2), 2);
    EXPECT_EQ(group->spillIndexAt(3), 255);
    EXPECT_EQ(group->spillIndexAt(4), 255);

    const auto single = ControlGroupSerializer::fromJson(
        document({{"controlGroupChannel", QJsonObject{{"members", QJsonArray{QJsonObject{{"number", 5}}}}}}}),
        resolver);
    EXPECT_EQ(single->memberCount(), 1);
    // One member is stored, so position 1 is already past the end.
    EXPECT_EQ(single->spillIndexAt(1), 255);
    // No session is needed when there are no members: the lookup answers null even with a null
    // resolver.
    EXPECT_EQ(ControlGroupSerializer::fromJson(document({{"controlGroupChannel", QJsonObject{}}}), nullptr)
                  ->memberAt(0),
              nullptr);
}

} // namespace
