/*
 * Checks that a channel survives being stored as a preset and recalled. The fixture builds a
 * console over a session file and finds a local analog input to route from. Tests set up a
 * channel, let a preset manager write it as JSON, look at the stored text, then have the preset
 * make a serializer that another channel copies from. Rows have to be waited for before they are
 * read. Some tests skip the manager and insert hand-written JSON, to fix what recall does with
 * values of the wrong type or out of range.
 */
#include "tests/pluginhost/serializers/SerializerTestSupport.h"
#include "tests/support/ConsoleAssembly.h"

#include "assembly/console/IConsole.h"
#include "assembly/presets/Preset.h"
#include "assembly/presets/PresetManager.h"
#include "assembly/session/Session.h"
#include "database/tables/SqlSocketInfoRepository.h"
#include "io/ports/PortDataLoader.h"
#include "io/sockets/SocketInfoLoader.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSends.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IInput.h"
#include "model/channels/IAudioReceiver.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/io/IPort.h"
#include "model/io/IReceiverSocket.h"
#include "pluginhost/serializers/InputChannelSerializer.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>

using namespace Orvenna::Core;
using testing::UnorderedElementsAre;

namespace {

// Compared both with a sender's socketType and with the "type" number in a stored route.
constexpr int LocalAnalogInput = 2;

// A console of the console factory over a session file, with the socket information of its ports
// stored there, and the real preset manager.
class ChannelPresetRoundTripTest : public testing::Test
{
protected:
    void SetUp() override
    {
        OrvennaCore::IConsole *console = assembly.consoleFactory.createConsole(&owner);
        assembly.state.applySessionDefaults();
        session = console->session();
        PortDataLoader ports(std::make_shared<SocketInfoLoader>(store.repositories.socketInfos));
        // Loading comes before the search below, which passes over senders whose socket info has
        // expired.
        for (const auto &port : console->ports())
            ports.loadPort(port.get());
        for (const auto &entry : assembly.channels.registry->senderSockets()) {
            const auto sender = entry.lock();
            if (sender && sender->socketType() == LocalAnalogInput && !sender->socketInfo().expired()) {
                localInput = sender;
                break;
            }
        }
        // A fatal failure in SetUp keeps the test body from running, so the tests use localInput
        // without checking it.
        ASSERT_TRUE(localInput);
    }

    // The index counts from 0, so input 9 is inputChannel(8).
    OrvennaCore::IInputChannel *inputChannel(int index) const { return session->inputChannels().at(index); }
    std::shared_ptr<OrvennaCore::IReceiverSocket> leftOf(OrvennaCore::IInputChannel *channel) const
    {
        return channel->receiver()->leftSocket().lock();
    }
    std::shared_ptr<OrvennaCore::IReceiverSocket> rightOf(OrvennaCore::IInputChannel *channel) const
    {
        return channel->receiver()->rightSocket().lock();
    }
    OrvennaCore::IChannelBusSend *sendOf(OrvennaCore::IGangableChannel *channel, quint16 bus) const
    {
        return channel->busSends()->sendAt(bus);
    }
    // The resolver is reached through the concrete Session class; the result would be null if the
    // session were of another class.
    const IControlGroupChannelMemberResolver *memberResolver() const
    {
        return dynamic_cast<const OrvennaCore::Session *>(session);
    }

    // The preset just made, its row written to the file.
    Preset *created(PresetManager &presets)
    {
        // Relies on the new preset being last in the manager's list, so call this straight after
        // create or loadPresets.
        auto *preset = static_cast<Preset *>(presets.presets().last());
        // EXPECT rather than ASSERT, as ASSERT can only be used in a function returning void. If
        // the wait fails, the test is marked as failed but still gets the preset.
        EXPECT_TRUE(store.waitForPresetData(preset->rowId()));
        return preset;
    }
    QJsonObject storedObject(const Preset *preset) const
    {
        return SerializerTest::parsed(store.repositories.presets->presetData(preset->rowId()));
    }

    // Input 9 as a kick drum, its left input on a local analog input.
    OrvennaCore::IInputChannel *kick()
    {
        OrvennaCore::IInputChannel *input9 = inputChannel(8);
        input9->setName(QStringLiteral("Kick In"));
        input9->stereoModeProperty.set(Stereo, false, 0);
        input9->setFaderGain(-7.5f);
        input9->setMuted(true);
        input9->input()->setTrim(12.5f);
        input9->input()->setPolarity(OrvennaCore::InputPolarity(2));
        // Band 2 and bus send 2 are positions counted from 0, the same ones at which the tests
        // read the stored arrays.
        input9->equaliser()->band(2)->setGain(4.5f);
        sendOf(input9, 2)->setGain(-6.0f);
        sendOf(input9, 2)->setEnabled(true);
        // This gain belongs to the sender socket and not to the channel. The preset has to carry
        // it along with the route, so tests can change it after storing and see recall bring it
        // back.
        localInput->setGain(20.0f);
        // Only the left side is routed. The right side stays free although the channel is stereo,
        // which gives the tests one socket with a route and one without.
        leftOf(input9)->routeTo(localInput);
        return input9;
    }

    // The numbers repeat those set in kick() and have to be changed together with them. Comparing
    // with fixed numbers, not with the source channel, also catches a recall that alters both
    // channels alike.
    void expectKick(OrvennaCore::IInputChannel *channel)
    {
        EXPECT_EQ(channel->name(), "Kick In");
        EXPECT_EQ(channel->stereoMode(), Stereo);
        EXPECT_FLOAT_EQ(channel->faderGain(), -7.5f);
        EXPECT_TRUE(channel->muted());
        EXPECT_FLOAT_EQ(channel->input()->trim(), 12.5f);
        EXPECT_EQ(channel->input()->polarity(), 2);
        EXPECT_FLOAT_EQ(channel->equaliser()->band(2)->gain(), 4.5f);
        EXPECT_FLOAT_EQ(sendOf(channel, 2)->gain(), -6.0f);
        EXPECT_TRUE(sendOf(channel, 2)->enabled());
        EXPECT_EQ(leftOf(channel)->routedSocket().lock(), localInput);
        EXPECT_TRUE(rightOf(channel)->routedSocket().expired());
        EXPECT_FLOAT_EQ(localInput->gain(), 20.0f);
    }

    // A failed ASSERT here leaves only this helper, not the calling test, so the caller's own
    // checks still run on an unchanged target. The copy properties are those for input channels;
    // tests for other channel kinds call copyFrom themselves with the serializer's own properties.
    static void recall(const IPreset *preset, OrvennaCore::IChannel *target)
    {
        const std::unique_ptr<ICopyableChannel> serializer = preset->createSerializer();
        ASSERT_NE(serializer, nullptr);
        target->copyFrom(serializer.get(), ChannelCopyProperties::forInputChannel(), nullptr);
    }

    // The order of these members matters: presets is initialised from store and assembly, so it
    // must come after them, and it is destroyed before them.
    SerializerTest::SessionStore store;
    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::ISession *session = nullptr;
    std::shared_ptr<OrvennaCore::ISenderSocket> localInput;
    PresetManager presets{nullptr, store.repositories.presets, assembly.channels.settings, nullptr,
                          assembly.channels.registry};
};

TEST_F(ChannelPresetRoundTripTest, AnInputPresetIsCompactJsonOfTheWholeChannel)
{
    presets.create("Kick", "Drums", "", ChannelScope, kick());
    Preset *preset = created(presets);
    EXPECT_EQ(preset->type(), 0u);
    EXPECT_EQ(preset->subType(), 0);

    const QByteArray text = store.repositories.presets->presetData(preset->rowId());
    // Parsing the text and writing it again gives the same bytes only if the stored text was
    // compact already, with its keys in the sorted order QJsonObject uses.
    EXPECT_EQ(text, QJsonDocument(SerializerTest::parsed(text)).toJson(QJsonDocument::Compact));
    const QJsonObject document = storedObject(preset);
    // The single top-level key names the kind of channel; a bus is stored under "busChannel" and a
    // control group under "controlGroupChannel".
    ASSERT_EQ(document.keys(), QStringList{"inputChannel"});
    const QJsonObject channel = document.value("inputChannel").toObject();
    // The match is exact apart from order, so adding or dropping a key in the format fails here.
    EXPECT_THAT(channel.keys(),
                UnorderedElementsAre("name", "stereoMode", "gain", "mute", "eqDynOrder", "input", "valvix",
                                     "insertA", "insertB", "equaliser", "passband", "multiband", "keyed",
                                     "pan", "busSends", "recordingInsert", "inputSockets", "automixerMode",
                                     "automixerWeight"));
    EXPECT_EQ(channel.value("name").toString(), "Kick In");
    // Enumerations are stored as numbers: Stereo is written as 1.
    EXPECT_EQ(channel.value("stereoMode").toInt(), 1);
    EXPECT_EQ(channel.value("gain").toDouble(), -7.5);
    EXPECT_EQ(channel.value("mute").toBool(), true);

    const QJsonArray sends = channel.value("busSends").toArray();
    // The place in the array is the bus index, so each bus needs an entry, even those the test
    // never touched. Send 2, set to -6.0 in kick(), is therefore found at position 2.
    ASSERT_EQ(sends.size(), 25);
    for (const QJsonValue &send : sends)
        EXPECT_TRUE(send.isObject());
    EXPECT_EQ(sends.at(2).toObject().value("gain").toDouble(), -6.0);
    EXPECT_EQ(sends.at(2).toObject().value("enabled").toBool(), true);

    const QJsonObject sockets = channel.value("inputSockets").toObject();
    EXPECT_THAT(sockets.keys(), UnorderedElementsAre("left", "right"));
    const QJsonObject route = sockets.value("left").toObject().value("route").toObject();
    EXPECT_EQ(route.value("version").toInt(), 3);
    EXPECT_EQ(route.value("type").toInt(), LocalAnalogInput);
    EXPECT_EQ(route.value("id").toInt(), localInput->hardwareNumber());
    // The sender's own settings lie in "properties", beside "route" and not inside it.
    EXPECT_EQ(sockets.value("left").toObject().value("properties").toObject().value("gain").toDouble(), 20.0);
    // Stereo mode makes "right" appear, but with nothing routed to it the object has no "route"
    // key.
    EXPECT_FALSE(sockets.value("right").toObject().contains("route"));
}

TEST_F(ChannelPresetRoundTripTest, EveryBlockIsWrittenWithItsKeys)
{
    presets.create("Kick", "Drums", "", ChannelScope, kick());
    const QJsonObject channel = storedObject(created(presets)).value("inputChannel").toObject();
    // Each list is in alphabetical order because keys() returns sorted keys and the lists are
    // compared in order; a new key has to be put in its sorted place.
    const std::vector<std::pair<QString, QStringList>> blocks = {
        {"input", {"balance", "delay", "delayEnabled", "gainTracking", "polarity", "trim", "width"}},
        {"valvix", {"bias", "drive", "enabled"}},
        {"insertA", {"enabled", "returnTrim", "sendTrim"}},
        {"recordingInsert", {"enabled", "returnTrim", "sendTrim"}},
        {"equaliser", {"bands", "enabled"}},
        {"passband", {"highpassEnabled", "highpassFrequency", "lowpassEnabled", "lowpassFrequency"}},
        {"multiband", {"enabled", "mode", "passband", "processors"}},
        {"keyed", {"enabled", "mode", "passband", "processor", "sideChain", "sideChainEnabled"}},
        {"pan", {"balance", "lcrBlend", "lrmSendGain"}},
    };
    for (const auto &[key, keys] : blocks) {
        // Names the block in a failure message, since all blocks share the one EXPECT below.
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(channel.value(key).toObject().keys(), keys);
    }
    const QJsonObject band = channel.value("equaliser").toObject().value("bands").toArray().at(2).toObject();
    EXPECT_EQ(band.keys(),
              (QStringList{"dynamicAttack", "dynamicEnabled", "dynamicMode", "dynamicRatio", "dynamicRelease",
                           "dynamicThreshold", "frequency", "gain", "name", "qValue", "type"}));
    EXPECT_EQ(band.value("gain").toDouble(), 4.5);
    const QJsonArray processors = channel.value("multiband").toObject().value("processors").toArray();
    ASSERT_EQ(processors.size(), 3);
    EXPECT_EQ(processors.at(0).toObject().keys(), (QStringList{"attack", "enabled", "gain", "hold", "knee",
                                                               "range", "ratio", "release", "threshold"}));
    EXPECT_EQ(channel.value("busSends").toArray().at(0).toObject().keys(),
              (QStringList{"busmode", "enabled", "gain", "pan", "position"}));
}

TEST_F(ChannelPresetRoundTripTest, RecallGivesTheSameChannelAlsoThroughThePresetFile)
{
    presets.create("Kick", "Drums", "", ChannelScope, kick());
    Preset *preset = created(presets);
    // The stored sender settings come back with the route.
    localInput->setGain(0.0f);
    // Input 10 has not been set up by this test, so the kick values found on it must have come
    // from the preset.
    recall(preset, inputChannel(9));
    expectKick(inputChannel(9));

    QTemporaryDir files;
    const QString url = QUrl::fromLocalFile(files.filePath("kick.preset")).toString();
    ASSERT_TRUE(presets.savePresets(nullptr, url, {preset}));
    // A second manager starts with its own empty list, so the count of 1 below shows that the
    // preset came from the file. It shares the repository with the first manager, which is why the
    // two row ids can be compared.
    PresetManager imported(nullptr, store.repositories.presets, assembly.channels.settings, memberResolver(),
                           assembly.channels.registry);
    ASSERT_TRUE(imported.loadPresets(nullptr, url));
    ASSERT_EQ(imported.presetCount(), 1);
    Preset *copy = created(imported);
    // Loading adds a row of its own and does not point back to the one that was saved.
    EXPECT_NE(copy->rowId(), preset->rowId());
    // The first recall put the gain back to 20, so it is cleared again; otherwise the check in
    // expectKick would pass even if the imported preset had lost it.
    localInput->setGain(0.0f);
    recall(copy, inputChannel(10));
    expectKick(inputChannel(10));
}

TEST_F(ChannelPresetRoundTripTest, InputSocketsFollowTheStereoMode)
{
    OrvennaCore::IInputChannel *input1 = inputChannel(0);
    // No mode is set here, and only the left socket is written. As it has no route, it is an empty
    // object and not a missing key.
    EXPECT_EQ(InputChannelSerializer::toJson(*input1).value("inputChannel").toObject().value("inputSockets"),
              (QJsonObject{{"left", QJsonObject{}}}));
    // An input's receiver has no centre; a solo channel's has one.
    OrvennaCore::IAudioReceiver *threeSockets = session->soloChannels().at(0)->altSource();
    // Without a centre socket on this receiver the LCR and LRM rows below would prove nothing.
    ASSERT_FALSE(threeSockets->centreSocket().expired());
    struct Case
    {
        ChannelMode mode;
        QStringList input;
        QStringList solo;
    };
    // The mode sets which sockets are asked for and the receiver limits them: LCR gives three keys
    // for the solo source but only "left" and "right" for an input, with no empty "center" entry.
    // "center" stands first because keys() is sorted.
    const std::vector<Case> cases = {{Mono, {"left"}, {"left"}},
                                     {Stereo, {"left", "right"}, {"left", "right"}},
                                     {LCR, {"left", "right"}, {"center", "left", "right"}},
                                     {LRM, {"left", "right"}, {"center", "left", "right"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.mode));
        EXPECT_EQ(AudioReceiverSerializer::toJson(*input1->receiver(), c.mode).keys(), c.input);
        EXPECT_EQ(AudioReceiverSerializer::toJson(*threeSockets, c.mode).keys(), c.solo);
    }
}

TEST_F(ChannelPresetRoundTripTest, TheCentreRouteOfAThreeSocketReceiverComesBack)
{
    OrvennaCore::IAudioReceiver *from = session->soloChannels().at(0)->altSource();
    OrvennaCore::IAudioReceiver *to = session->soloChannels().at(1)->altSource();
    from->centreSocket().lock()->routeTo(localInput);
    // The JSON goes straight from one serializer call into another, with no preset or database
    // between. The registry is passed in because the stored route holds only numbers, from which
    // the sender has to be found again.
    const AudioReceiverSerializer stored(AudioReceiverSerializer::toJson(*from, LCR),
                                         assembly.channels.registry);
    ASSERT_NE(stored.copyableCentreSocket(), nullptr);
    to->copyFrom(&stored, CopyFlagGroup2{true, false});
    EXPECT_EQ(to->centreSocket().lock()->routedSocket().lock(), localInput);
    // The centre's route must not spill over to the left socket, which had no route in the source.
    EXPECT_TRUE(to->leftSocket().lock()->routedSocket().expired());
}

TEST_F(ChannelPresetRoundTripTest, AGroupBusPresetHoldsItsBusMode)
{
    OrvennaCore::IBusChannel *group13 = session->busChannels().at(12);
    // The rest of the test relies on bus 13 being a group bus from the start; no mode is set here.
    ASSERT_EQ(group13->busMode(), OrvennaCore::GroupBusMode);
    group13->setFaderGain(-3.0f);
    presets.create("Sub", "Buses", "", ChannelScope, group13);
    Preset *preset = created(presets);
    EXPECT_EQ(preset->subType(), 0x0101);
    const QJsonObject document = storedObject(preset);
    ASSERT_EQ(document.keys(), QStringList{"busChannel"});
    EXPECT_EQ(document.value("busChannel").toObject().value("busMode").toInt(), 1);

    const std::unique_ptr<ICopyableChannel> serializer = preset->createSerializer();
    ASSERT_NE(serializer, nullptr);
    // The serializer made from the stored preset reports its channel type, so a caller can tell
    // what kind of channel it fits.
    EXPECT_EQ(serializer->channelType(), OrvennaCore::BusChannelType);
    OrvennaCore::IBusChannel *group14 = session->busChannels().at(13);
    // The serializer supplies the copy properties here, where recall() would pass those of an
    // input channel.
    group14->copyFrom(serializer.get(), serializer->copyProperties(), nullptr);
    EXPECT_FLOAT_EQ(group14->faderGain(), -3.0f);
}

TEST_F(ChannelPresetRoundTripTest, AControlGroupPresetHoldsItsModeAndMembers)
{
    // The fixture's manager has no member resolver. This one gets the session, because the preset
    // stores members as type and number and recall has to turn these back into channels.
    PresetManager withSession(nullptr, store.repositories.presets, assembly.channels.settings,
                              memberResolver(), assembly.channels.registry);
    OrvennaCore::IControlGroupChannel *first = session->controlGroupChannels().at(0);
    // Joining order counts: the input joins before the bus, and the stored array and the recalled
    // group are both checked in that order.
    inputChannel(3)->joinControlGroup(first);
    session->busChannels().at(11)->joinControlGroup(first);
    first->setControlMode(OrvennaCore::MuteGroup);
    withSession.create("Drums", "Groups", "", ChannelScope, first);
    Preset *preset = created(withSession);
    EXPECT_EQ(preset->subType(), 0x0002);
    const QJsonObject group = storedObject(preset).value("controlGroupChannel").toObject();
    EXPECT_EQ(group.value("mode").toInt(), 1);
    const QJsonArray members = group.value("members").toArray();
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members.at(0).toObject().value("type").toInt(), 0);
    // The stored number is the channelNumber, not the index used to fetch the channel.
    EXPECT_EQ(members.at(0).toObject().value("number").toInt(), inputChannel(3)->channelNumber());
    EXPECT_EQ(members.at(1).toObject().value("type").toInt(), 1);
    EXPECT_EQ(members.at(1).toObject().value("number").toInt(),
              session->busChannels().at(11)->channelNumber());
    EXPECT_TRUE(members.at(0).toObject().contains("spillIndex"));

    OrvennaCore::IControlGroupChannel *second = session->controlGroupChannels().at(1);
    const std::unique_ptr<ICopyableChannel> serializer = preset->createSerializer();
    ASSERT_NE(serializer, nullptr);
    second->copyFrom(serializer.get(), serializer->copyProperties(), nullptr);
    ASSERT_EQ(second->memberCount(), 2);
    // The cast turns the channel pointer into its IControlGroupMember base, so that both sides of
    // the comparison have the same type.
    EXPECT_EQ(second->memberAt(0), static_cast<IControlGroupMember *>(inputChannel(3)));
    EXPECT_EQ(second->memberAt(1), static_cast<IControlGroupMember *>(session->busChannels().at(11)));
}

TEST_F(ChannelPresetRoundTripTest, MistypedChildrenLeaveTheirBlocksAsTheyWere)
{
    // The target already holds the kick values, so a block that was reset to defaults instead of
    // left alone would show up below.
    OrvennaCore::IInputChannel *target = kick();
    // Written directly to the repository, because a serializer would not produce such text. The
    // scalars are well formed, while "input" is a number, "equaliser" an array, "busSends" an
    // object and "inputSockets" a string.
    const qint64 id = store.repositories.presets->insertPreset(
        {0, 0, 0, "Odd", "", ""}, R"({"inputChannel":{"name":"Odd","stereoMode":1,"gain":-7.5,"mute":true,)"
                                  R"("input":5,"equaliser":[1],"busSends":{"2":{}},"inputSockets":"left"}})");
    ASSERT_TRUE(store.waitForPresetData(id));
    const Preset odd(id, 0, 0, 0, 0, "Odd", "", "", store.repositories.presets, memberResolver(),
                     assembly.channels.registry);
    recall(&odd, target);
    // The name is correctly typed and does change, which shows that the recall ran and the
    // unchanged blocks below were really passed over.
    EXPECT_EQ(target->name(), "Odd");
    EXPECT_FLOAT_EQ(target->input()->trim(), 12.5f);
    EXPECT_FLOAT_EQ(target->equaliser()->band(2)->gain(), 4.5f);
    EXPECT_FLOAT_EQ(sendOf(target, 2)->gain(), -6.0f);
    EXPECT_EQ(leftOf(target)->routedSocket().lock(), localInput);
}

TEST_F(ChannelPresetRoundTripTest, EnumerationsOutOfRangeReachTheChannelAsTheirFirstValue)
{
    OrvennaCore::IInputChannel *target = kick();
    // The target starts away from the first values: MixerA here, PreFade on the next line and
    // Stereo from kick(). A value that was merely ignored would leave these in place and fail the
    // checks.
    target->automixModeProperty.set(MixerA, false, 0);
    sendOf(target, 0)->setPosition(OrvennaCore::PreFade);
    const qint64 id = store.repositories.presets->insertPreset(
        {0, 0, 0, "Odd", "", ""},
        R"({"inputChannel":{"stereoMode":7,"automixerMode":9,"busSends":[{"position":9,"busmode":0}]}})");
    ASSERT_TRUE(store.waitForPresetData(id));
    const Preset odd(id, 0, 0, 0, 0, "Odd", "", "", store.repositories.presets, memberResolver(),
                     assembly.channels.registry);
    recall(&odd, target);
    // The stored 7 ends as Mono, the automixer's 9 as MixerOff and the send position 9 as
    // PostFade. This differs from a block of the wrong type, which leaves the target as it was.
    EXPECT_EQ(target->stereoMode(), Mono);
    EXPECT_EQ(target->automixMode(), MixerOff);
    EXPECT_EQ(sendOf(target, 0)->position(), OrvennaCore::PostFade);
}

TEST_F(ChannelPresetRoundTripTest, WithoutAPresetThereIsNothingToRecall)
{
    OrvennaCore::IInputChannel *target = inputChannel(9);
    const QString name = target->name();
    // Here the channel itself is a number and not an object. A wrong type at this level rejects
    // the whole preset, while one a level deeper only skips its block.
    const qint64 id =
        store.repositories.presets->insertPreset({0, 0, 0, "Bad", "", ""}, "{\"inputChannel\":7}");
    ASSERT_TRUE(store.waitForPresetData(id));
    const Preset bad(id, 0, 0, 0, 0, "Bad", "", "", store.repositories.presets, memberResolver(),
                     assembly.channels.registry);
    // A null serializer is the sign of an unusable preset, so callers have to test for it before
    // copying, as recall() does.
    EXPECT_EQ(bad.createSerializer(), nullptr);
    EXPECT_EQ(target->name(), name);
}

} // namespace
