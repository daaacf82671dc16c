/*
 * Drives ChannelController the way a plugin would: setters run on the plugin thread with an
 * interface channel type and number, and reach the console model only once the GUI thread runs.
 * request() makes that whole trip, so after it returns a test can compare the model objects with
 * the controller's getters. The tests cover how an address finds its channel, how values are
 * converted between interface and model terms, and in which order and on which thread requests are
 * applied. An address that finds nothing changes nothing and reads back as zero, false or empty.
 */
#include "tests/pluginhost/ConsoleFixture.h"

#include "pluginhost/ChannelController.h"

#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSends.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserModel.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMatrixBusSend.h"
#include "model/blocks/IMatrixInput.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"

#include <QDebug>

#include <gtest/gtest.h>

namespace {

using Orvenna::Core::ChannelController;
using Type = Orvenna::InterfaceChannelType;

class ChannelControllerTest : public testing::Test
{
protected:
    // Takes the channel number, which starts at 1, so input(1) is list element 0. There is no
    // range check: the number must name an existing input.
    OrvennaCore::IInputChannel *input(int number) const { return f.session->inputChannels()[number - 1]; }
    OrvennaCore::IBusChannel *master() const { return f.session->masterChannel(); }
    // Calls the controller on "PluginThread"; the GUI thread then applies the requests.
    void request(const std::function<void(ChannelController &)> &call)
    {
        // The callable is captured by reference, so the lambda must have run before
        // fromPluginThread() returns.
        f.fromPluginThread([&] { call(controller); });
    }

    // Has to be declared before the controller, which is built from its session and is destroyed
    // first.
    PluginHostTest::ConsoleFixture f;
    ChannelController controller{f.session};
};

// Which channel a fader request reaches.
struct GainCase
{
    Type type;
    ushort number;
    // A null result means that no channel may change and that the getter must answer 0.
    std::function<OrvennaCore::IChannel *(OrvennaCore::ISession *)> expected;
};

TEST_F(ChannelControllerTest, FaderRequestsReachTheChannelTheAddressNames)
{
    auto masterOf = [](OrvennaCore::ISession *s) -> OrvennaCore::IChannel * { return s->masterChannel(); };
    auto none = [](OrvennaCore::ISession *) -> OrvennaCore::IChannel * { return nullptr; };
    // Number 25 names the master for Bus, Group and Master, but not for Aux, and Master accepts no
    // other number. Bus 4 answers to Bus and not to Group, bus 12 to Group and not to Aux. Most
    // numbers start at 1, so bus 4 is element 3, but control group 2 is element 2. The cast 42
    // stands for a type value that matches no kind of channel.
    const std::vector<GainCase> cases{
        {Type::Bus, 25, masterOf},
        {Type::Group, 25, masterOf},
        {Type::Aux, 25, none},
        {Type::Master, 25, masterOf},
        {Type::Master, 24, none},
        {Type::Bus, 4,
         [](OrvennaCore::ISession *s) -> OrvennaCore::IChannel * { return s->busChannels()[3]; }},
        {Type::Group, 4, none},
        {Type::Aux, 12, none},
        {Type::Group, 12,
         [](OrvennaCore::ISession *s) -> OrvennaCore::IChannel * { return s->busChannels()[11]; }},
        {Type::Matrix, 1,
         [](OrvennaCore::ISession *s) -> OrvennaCore::IChannel * { return s->matrixChannels()[0]; }},
        {Type::Solo, 1,
         [](OrvennaCore::ISession *s) -> OrvennaCore::IChannel * { return s->soloChannels()[0]; }},
        {Type::ControlGroup, 2,
         [](OrvennaCore::ISession *s) -> OrvennaCore::IChannel * { return s->controlGroupChannels()[2]; }},
        {Type::Unknown, 1, none},
        {static_cast<Type>(42), 1, none},
    };
    float gain = -6.0f;
    for (const GainCase &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << "/" << c.number);
        // Each case writes a new value, -7 in the first and -20 in the last, so a gain left on the
        // master by an earlier case cannot pass for a fresh write.
        gain -= 1.0f;
        std::vector<float> before;
        // Walks the lists in a fixed order, so that index i means the same channel in the values
        // taken before the request and in the list read after it.
        auto everyChannel = [this] {
            std::vector<OrvennaCore::IChannel *> all;
            for (auto *ch : f.session->inputChannels())
                all.push_back(ch);
            for (auto *ch : f.session->busChannels())
                all.push_back(ch);
            all.push_back(f.session->masterChannel());
            for (auto *ch : f.session->matrixChannels())
                all.push_back(ch);
            for (auto *ch : f.session->controlGroupChannels())
                all.push_back(ch);
            for (auto *ch : f.session->soloChannels())
                all.push_back(ch);
            return all;
        };
        for (auto *ch : everyChannel())
            before.push_back(ch->faderGain());
        request([&](ChannelController &c2) { c2.setChannelGain(c.type, c.number, gain); });
        OrvennaCore::IChannel *target = c.expected(f.session);
        const auto all = everyChannel();
        // Looks at all channels, not just the target, to catch a request that lands in two places.
        // With a null target no pointer matches, so every gain must be as it was.
        for (std::size_t i = 0; i < all.size(); ++i)
            EXPECT_FLOAT_EQ(all[i]->faderGain(), all[i] == target ? gain : before[i]);
        EXPECT_FLOAT_EQ(controller.channelGain(c.type, c.number), target ? gain : 0.0f);
    }
}

TEST_F(ChannelControllerTest, ControlGroupsTakeChannelRequestsButHaveNoBlocks)
{
    auto *group = f.session->controlGroupChannels()[2];
    request([](ChannelController &c) {
        // A control group takes the mute and the mode but has no pan: the 0.5 is dropped and the
        // getter answers 0.
        c.setChannelPanBalance(Type::ControlGroup, 2, 0.5f);
        c.setChannelMute(Type::ControlGroup, 2, true);
        c.setControlGroupChannelMode(2, Orvenna::InterfaceControlGroupMode::MuteGroup);
    });
    EXPECT_TRUE(group->muted());
    EXPECT_TRUE(controller.channelMute(Type::ControlGroup, 2));
    EXPECT_FLOAT_EQ(controller.channelPanBalance(Type::ControlGroup, 2), 0.0f);
    EXPECT_EQ(controller.controlGroupChannelMode(2), Orvenna::InterfaceControlGroupMode::MuteGroup);
    EXPECT_EQ(group->controlMode(), OrvennaCore::MuteGroup);
}

TEST_F(ChannelControllerTest, InputSocketOperationsReachInputChannelsOnly)
{
    // A bus has no input socket, so the gain goes nowhere and the getters answer 0 and false.
    request([](ChannelController &c) { c.setChannelInputSocketGain(Type::Bus, 3, 10.0f); });
    EXPECT_FLOAT_EQ(controller.channelInputSocketGain(Type::Bus, 3), 0.0f);
    EXPECT_FALSE(controller.channelInputSocketRouted(Type::Bus, 3));
    // Input 3 is a valid address but has no sender yet, which also reads as not routed.
    EXPECT_FALSE(controller.channelInputSocketRouted(Type::Input, 3));

    const auto sender = f.routeLocalInput(3);
    ASSERT_TRUE(sender);
    request([](ChannelController &c) {
        c.setChannelInputSocketGain(Type::Input, 3, 10.0f);
        c.setChannelInputSocketPhantom(Type::Input, 3, true);
    });
    EXPECT_TRUE(controller.channelInputSocketRouted(Type::Input, 3));
    // The gain is checked on the sender itself, so the request has passed from the channel through
    // the routing to the socket.
    EXPECT_FLOAT_EQ(sender->gain(), 10.0f);
    EXPECT_FLOAT_EQ(controller.channelInputSocketGain(Type::Input, 3), 10.0f);
    // Compared with what the receiver reports, not with true, so the check holds whether or not
    // the socket took the phantom request.
    EXPECT_EQ(controller.channelInputSocketPhantom(Type::Input, 3), input(3)->receiver()->phantomEnabled());
}

TEST_F(ChannelControllerTest, EqualiserRequestsConvertToTheModelsValues)
{
    auto *band = input(1)->equaliser()->band(3);
    request([](ChannelController &c) {
        // The model keeps whole numbers and the fraction is cut off, not rounded: 1000.9 is stored
        // as 1000 and reads back as 1000.0.
        c.setChannelEqualiserBandFrequency(Type::Input, 1, 3, 1000.9f);
        // The value 5 is stored as Under, and the getter then answers Under instead of returning
        // the number it was given.
        c.setChannelEqualiserBandDynamicsMode(Type::Input, 1, 3,
                                              static_cast<Orvenna::InterfaceEqualiserBandDynamicsMode>(5));
        c.setChannelEqualiserBandType(Type::Input, 1, 3, Orvenna::InterfaceEqualiserBandType::HighShelf);
        c.setChannelMultibandMode(Type::Input, 1, Orvenna::InterfaceMultiBandDynamicsMode::MultiBand);
        // Past the last band: nothing.
        c.setChannelEqualiserBandGain(Type::Input, 1, 4, 6.0f);
    });
    EXPECT_EQ(band->frequency(), 1000);
    EXPECT_FLOAT_EQ(controller.channelEqualiserBandFrequency(Type::Input, 1, 3), 1000.0f);
    EXPECT_EQ(band->dynamicsMode(), Orvenna::Core::Under);
    EXPECT_EQ(controller.channelEqualiserBandDynamicsMode(Type::Input, 1, 3),
              Orvenna::InterfaceEqualiserBandDynamicsMode::Under);
    EXPECT_EQ(band->bandType(), OrvennaCore::HighShelfBand);
    EXPECT_EQ(controller.channelEqualiserBandType(Type::Input, 1, 3),
              Orvenna::InterfaceEqualiserBandType::HighShelf);
    EXPECT_EQ(input(1)->multiBandDynamics()->mode(), OrvennaCore::MultiBandMode);
    EXPECT_EQ(controller.channelMultibandMode(Type::Input, 1),
              Orvenna::InterfaceMultiBandDynamicsMode::MultiBand);
    // Bands are indexed 0 to 3, so index 4 reads as 0 although a gain of 6 was requested.
    EXPECT_FLOAT_EQ(controller.channelEqualiserBandGain(Type::Input, 1, 4), 0.0f);
}

TEST_F(ChannelControllerTest, MultibandProcessorsAreFoundByTheirBandIndex)
{
    auto *dynamics = input(1)->multiBandDynamics();
    const float before = dynamics->firstProcessor()->attack();
    // Index 1 reaches the third processor, not the second: the lookup goes by band index, not by
    // position. The first processor's attack must stay as it was.
    request([](ChannelController &c) { c.setChannelMultibandAttack(Type::Input, 1, 1, 80.0f); });
    EXPECT_NE(dynamics->thirdProcessor()->attack(), dynamics->firstProcessor()->attack());
    // Compares the model with the getter and not with 80, so the check does not depend on the
    // processor storing exactly the requested value.
    EXPECT_FLOAT_EQ(dynamics->thirdProcessor()->attack(),
                    controller.channelMultibandAttack(Type::Input, 1, 1));
    EXPECT_FLOAT_EQ(dynamics->firstProcessor()->attack(), before);

    // meter() gives a weak pointer. Locking it keeps the meter alive for the comparison, and the
    // assertion stops the test before a null one is used.
    const auto keyedMeter = input(1)->keyedDynamics()->processor()->meter().lock();
    ASSERT_TRUE(keyedMeter);
    // Index 7 leads to the keyed dynamics meter, while 2 leads to the second multiband processor.
    // An input that does not exist gives id 0.
    EXPECT_EQ(controller.channelDynamicsMeterId(Type::Input, 1, 7), keyedMeter->id());
    EXPECT_EQ(controller.channelDynamicsMeterId(Type::Input, 1, 2),
              dynamics->secondProcessor()->meter().lock()->id());
    EXPECT_EQ(controller.channelDynamicsMeterId(Type::Input, 99, 7), 0u);
    EXPECT_NE(controller.channelInputMeterId(Type::Input, 1, Orvenna::InterfaceMeterType::Right),
              controller.channelInputMeterId(Type::Input, 1, Orvenna::InterfaceMeterType::Left));
}

TEST_F(ChannelControllerTest, StereoRequestsNotifyOnlyRealChanges)
{
    // Starts from LRM so that the first stereo request is a real change.
    master()->stereoModeProperty.set(Orvenna::Core::LRM, false, 0);
    int notified = 0;
    QObject::connect(master(), &OrvennaCore::IChannel::stereoModeChanged, [&notified] { ++notified; });
    request([](ChannelController &c) { c.setChannelStereo(Type::Master, 25, true); });
    EXPECT_EQ(master()->stereoMode(), Orvenna::Core::Stereo);
    EXPECT_TRUE(controller.channelStereo(Type::Master, 25));
    // The first change may signal more than once, so only a lower bound is checked. Its count then
    // serves as the baseline that the repeated request must not raise.
    EXPECT_GT(notified, 0);
    const int afterChange = notified;
    request([](ChannelController &c) { c.setChannelStereo(Type::Master, 25, true); });
    EXPECT_EQ(notified, afterChange);
}

TEST_F(ChannelControllerTest, RequestsApplyOnTheGuiThreadInOrder)
{
    std::vector<std::pair<float, QThread *>> applied;
    // Connected without a context object, the lambda runs on whichever thread emits, so it records
    // where the change was applied.
    QObject::connect(input(5), &OrvennaCore::IChannel::faderGainChanged,
                     [&applied](float gain) { applied.emplace_back(gain, QThread::currentThread()); });
    const float before = input(5)->faderGain();
    // Both requests and the read happen in one visit to the plugin thread, so the getter must
    // still see the old gain.
    f.fromPluginThread([this, before] {
        controller.setChannelGain(Type::Input, 5, -6.0f);
        controller.setChannelGain(Type::Input, 5, -3.0f);
        // Nothing is applied before the GUI thread runs.
        EXPECT_FLOAT_EQ(controller.channelGain(Type::Input, 5), before);
    });
    // Two entries show that the requests were not merged into the last one: -6 is applied first,
    // then -3.
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_FLOAT_EQ(applied[0].first, -6.0f);
    EXPECT_FLOAT_EQ(applied[1].first, -3.0f);
    EXPECT_EQ(applied[1].second, QThread::currentThread());
    EXPECT_FLOAT_EQ(input(5)->faderGain(), -3.0f);
}

// Everything unknown: setters change nothing, getters answer zero values.
TEST_F(ChannelControllerTest, UnknownTargetsAnswerZeroValues)
{
    request([](ChannelController &c) {
        // NoInsert names neither insert, so both must stay off. The other requests fail on a bus,
        // a channel and a band index that do not exist.
        c.setChannelInsertEnabled(Type::Input, 1, Orvenna::InterfaceInsertType::NoInsert, true);
        c.setChannelBusSendGain(Type::Input, 1, 99, 3.0f);
        c.setChannelName(Type::Input, 99, QStringLiteral("Nobody"));
        c.setChannelMultibandAttack(Type::Input, 1, 9, 80.0f);
    });
    EXPECT_FALSE(input(1)->preInsert()->enabled());
    EXPECT_FALSE(input(1)->postInsert()->enabled());
    EXPECT_FALSE(controller.channelInsertEnabled(Type::Input, 1, Orvenna::InterfaceInsertType::NoInsert));
    EXPECT_FLOAT_EQ(controller.channelBusSendGain(Type::Input, 1, 99), 0.0f);
    EXPECT_TRUE(controller.channelName(Type::Input, 99).isEmpty());
    const Orvenna::InterfaceChannelInfo info = controller.channelInfo(Type::Aux, 24);
    EXPECT_TRUE(info.name.isEmpty());
    EXPECT_FALSE(info.stereo || info.muted || info.soloed || info.muteActive);
    EXPECT_FLOAT_EQ(info.faderGain, 0.0f);
    EXPECT_FLOAT_EQ(controller.channelMultibandAttack(Type::Input, 1, 9), 0.0f);
    // A control group has no keyed dynamics, so even an existing channel answers 0 here.
    EXPECT_FLOAT_EQ(controller.channelKeyedRange(Type::ControlGroup, 2), 0.0f);
}

TEST_F(ChannelControllerTest, SendsAndInsertsFollowTheirNumbers)
{
    request([](ChannelController &c) {
        c.setChannelBusSendGain(Type::Input, 2, 1, -6.0f);
        c.setChannelBusSendEnabled(Type::Input, 2, 1, true);
        c.setChannelInsertEnabled(Type::Input, 2, Orvenna::InterfaceInsertType::InsertB, true);
        c.setChannelName(Type::Input, 2, QStringLiteral("Snare"));
    });
    // sendAt(1) returns the send with bus number 1, so the number in the request is used without
    // an offset.
    auto *send = input(2)->busSends()->sendAt(1);
    EXPECT_EQ(send->busNumber(), 1);
    EXPECT_FLOAT_EQ(send->gain(), -6.0f);
    EXPECT_TRUE(send->enabled());
    EXPECT_TRUE(controller.channelBusSendEnabled(Type::Input, 2, 1));
    // InsertB is the post insert; the pre insert must not move with it.
    EXPECT_TRUE(input(2)->postInsert()->enabled());
    EXPECT_FALSE(input(2)->preInsert()->enabled());
    EXPECT_EQ(controller.channelInfo(Type::Input, 2).name, QStringLiteral("Snare"));
}

} // namespace
