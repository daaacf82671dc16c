/*
 * Runs the channel wrappers against a real core console and checks both directions: a write on a
 * wrapper lands in the core, which may clamp or refuse it, and a core change comes back as a
 * wrapper signal. The first tests fix the row layout and the resolver that the others lean on to
 * pick channels. Later ones cover the blocks, bus members, control groups and solo lists hanging
 * off a wrapper, and the last builds the root console object. Each test gets its own layer, so
 * changed channels do not carry over to the next one.
 */
#include "tests/ui/LayoutFixture.h"

#include "ui/channels/channels/BusChannel.h"
#include "ui/channels/channels/ControlGroupChannel.h"
#include "ui/channels/channels/SoloChannel.h"
#include "ui/channels/console/ChannelModel.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/console/ConsoleBanks.h"
#include "ui/channels/console/ConsoleFactory.h"
#include "ui/channels/meters/SpectrumAnalyzerFactory.h"
#include "ui/channels/session/ISessionFactory.h"
#include "ui/io/settings/DesktopSettings.h"

#include "model/blocks/IInput.h"
#include "model/channels/IAudioChannel.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IBusMember.h"
#include "model/channels/IBusMembers.h"
#include "model/channels/IChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/property/Property.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThread>

#include <cmath>
#include <limits>

using namespace UserInterface;

namespace {

// Returns the first member with this name, or null if there is none, so callers check the result
// before using it. Tests pass the wrapper's current name, which works because the core member
// carries the same one.
OrvennaCore::IBusMember *memberNamed(OrvennaCore::IBusChannel *bus, const QString &name)
{
    for (OrvennaCore::IBusMember *member : bus->busMembers()->members()) {
        if (member->memberName() == name)
            return member;
    }
    return nullptr;
}

class ChannelWrapperTest : public testing::Test
{
protected:
    UiTest::ChannelLayer layer;
};

// The rows add up to 60 inputs, 24 buses, 1 master, 8 matrices, 10 control groups and 2 solos, 105
// in all. Other tests address channels by these row numbers, so a shifted range breaks them too.
TEST_F(ChannelWrapperTest, TheListHoldsEveryChannelInItsFixedOrder)
{
    UiTest::testModel(layer.channels);
    ASSERT_EQ(layer.channels->count(), 105);
    struct Range
    {
        int first;
        int last;
        int kind;
        OrvennaTypes::StripType type;
    };
    // Both ends of a range are inclusive. The empty strip type on the bus row means that the type
    // is not compared in the loop, since it differs between buses; samples on either side of the
    // split are checked afterwards.
    const Range ranges[] = {
        {0, 59, OrvennaCore::InputChannelType, OrvennaTypes::StripTypeInput},
        {60, 83, OrvennaCore::BusChannelType, OrvennaTypes::StripTypeEmpty},
        {84, 84, OrvennaCore::MasterChannelType, OrvennaTypes::StripTypeMaster},
        {85, 92, OrvennaCore::MatrixChannelType, OrvennaTypes::StripTypeMatrix},
        {93, 102, OrvennaCore::ControlGroupChannelType, OrvennaTypes::StripTypeControlGroup},
        {103, 104, OrvennaCore::SoloChannelType, OrvennaTypes::StripTypeSolo},
    };
    for (const Range &range : ranges) {
        for (int row = range.first; row <= range.last; ++row) {
            Channel *channel = layer.channels->at(row);
            ASSERT_NE(channel, nullptr) << row;
            EXPECT_EQ(channel->coreChannelType(), range.kind) << row;
            if (range.type != OrvennaTypes::StripTypeEmpty) {
                EXPECT_EQ(channel->stripType(), range.type) << row;
            }
            EXPECT_EQ(
                layer.channels->data(layer.channels->index(row), ChannelList::ChannelRole).value<Channel *>(),
                channel);
        }
    }
    // Buses 1-10 are auxes, 11-24 groups.
    EXPECT_EQ(layer.bus(10)->stripType(), OrvennaTypes::StripTypeAux);
    EXPECT_EQ(layer.bus(11)->stripType(), OrvennaTypes::StripTypeGroup);
    EXPECT_EQ(layer.channels->masterChannel(), layer.channels->at(84));
    EXPECT_EQ(layer.channels->soloChannel1(), layer.channels->at(103));
    EXPECT_EQ(layer.channels->soloChannel2(), layer.channels->at(104));
    EXPECT_EQ(layer.channels->firstInputChannel(), layer.channels->at(0));
    // Rows just outside either end give null instead of failing, 105 being one past the last.
    EXPECT_EQ(layer.channels->at(-1), nullptr);
    EXPECT_EQ(layer.channels->at(105), nullptr);
    EXPECT_FALSE(layer.channels->data(layer.channels->index(0), ChannelList::ChannelRole + 1).isValid());
}

// Two lookups must agree for each wrapper: one by the core object, one by core type and number. An
// unknown number or a null core channel gives null.
TEST_F(ChannelWrapperTest, TheResolverFindsEveryWrapperByItsCoreChannel)
{
    for (Channel *channel : layer.channels->channels()) {
        EXPECT_EQ(layer.resolver->channelForCore(channel->coreChannel()), channel);
        EXPECT_EQ(layer.resolver->channelFor(channel->coreChannelType(), channel->channelNumber()), channel);
    }
    // The third bus whatever its mode; control groups count from 0.
    EXPECT_EQ(layer.resolver->channelFor(OrvennaCore::BusChannelType, 3), layer.bus(3));
    EXPECT_EQ(layer.resolver->channelFor(OrvennaCore::ControlGroupChannelType, 0)->name(), "CG 1");
    EXPECT_EQ(layer.resolver->channelFor(OrvennaCore::InputChannelType, 99), nullptr);
    EXPECT_EQ(layer.resolver->channelForCore(nullptr), nullptr);
    // Adding a channel again, or adding null, must leave the existing entries as they were.
    layer.resolver->addChannel(layer.input(1));
    layer.resolver->addChannel(nullptr);
    EXPECT_EQ(layer.resolver->channelFor(OrvennaCore::InputChannelType, 1), layer.input(1));
}

// The wrapper reads back what the core kept, not what was written: 20 becomes 10. Writing 10
// afterwards is no change and sends no second signal.
TEST_F(ChannelWrapperTest, WritesGoToTheCoreWhichClampsAndSignalsOnce)
{
    Channel *channel = layer.input(1);
    QSignalSpy fader(channel, &Channel::faderGainChanged);
    channel->setProperty("faderGain", 20.0);
    EXPECT_FLOAT_EQ(channel->faderGain(), 10.0f);
    EXPECT_EQ(fader.count(), 1);
    channel->setFaderGain(10.0f);
    EXPECT_EQ(fader.count(), 1);

    QSignalSpy name(channel, &Channel::nameChanged);
    channel->setName(QStringLiteral("Kick drum inside mic"));
    // The text has 20 characters and the core keeps 18 of them.
    EXPECT_EQ(channel->name().size(), 18);
    EXPECT_EQ(name.count(), 1);

    QSignalSpy mute(channel, &Channel::muteEnabledChanged);
    channel->setMuteEnabled(true);
    EXPECT_TRUE(channel->muteEnabled());
    EXPECT_EQ(mute.count(), 1);
}

// Totals closer to zero than 0.1 read as exactly zero, on both sides. The limit itself is outside
// that band: 0.09 reads 0, while 0.1 and -0.1 come through unchanged.
TEST_F(ChannelWrapperTest, TotalGainNearZeroReadsZero)
{
    const struct
    {
        float fader;
        float reads;
    } cases[] = {{-0.05f, 0.0f}, {0.09f, 0.0f}, {0.1f, 0.1f}, {-0.1f, -0.1f}, {-12.0f, -12.0f}};
    Channel *channel = layer.input(2);
    for (const auto &c : cases) {
        channel->setFaderGain(c.fader);
        EXPECT_FLOAT_EQ(channel->totalGain(), c.reads) << c.fader;
    }
}

// Converting a NaN or an out-of-range float to an integer is undefined in C++, so such values have
// to be dealt with before the cast. NaN and negatives end as 0, huge values as 60000, and 1.2345 s
// is cut to 1234 ms, not rounded up.
TEST_F(ChannelWrapperTest, CrossfadeSecondsBecomeWholeMillisecondsWithoutUndefinedConversions)
{
    const struct
    {
        float seconds;
        long long stored;
    } cases[] = {
        {1.2345f, 1234},
        {-1.0f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-std::numeric_limits<float>::infinity(), 0},
        // The core's limit takes over from the conversion.
        {std::numeric_limits<float>::infinity(), 60000},
        {1.0e30f, 60000},
        {2.5f, 2500},
    };
    Channel *channel = layer.input(3);
    for (const auto &c : cases) {
        channel->setCrossfadeTime(c.seconds);
        EXPECT_EQ(channel->coreChannel()->crossfadeTimeProperty.value().count(), c.stored) << c.seconds;
    }
    // Reading back divides the stored whole milliseconds, so the fraction lost on writing stays
    // lost: 1234 ms gives 1.234 s.
    channel->setCrossfadeTime(1.2345f);
    EXPECT_FLOAT_EQ(channel->crossfadeTime(), 1.234f);
}

// A toggle flips one bus but may not leave the channel without any. Toggling bus 1 on a channel
// that is only on bus 1 therefore moves it to bus 2, while from bus 2 it adds bus 1, and from both
// it leaves bus 2 alone.
TEST_F(ChannelWrapperTest, SoloBusWritesAndTogglesKeepTheChannelOnABus)
{
    Channel *channel = layer.input(4);
    QSignalSpy soloBus(channel, &Channel::soloBusChanged);
    channel->setSoloBus(OrvennaTypes::Solo1);
    const auto before = channel->coreChannel()->soloTargetBus();
    channel->setSoloBus(OrvennaTypes::SoloBusNumber(3));
    EXPECT_EQ(channel->coreChannel()->soloTargetBus(), before);
    // Two signals are expected over both writes, although the second left the core's target
    // unchanged.
    EXPECT_EQ(soloBus.count(), 2);

    const struct
    {
        OrvennaTypes::SoloBusNumber from;
        bool firstToggle;
        OrvennaTypes::SoloBusNumber to;
    } toggles[] = {
        {OrvennaTypes::Solo1, true, OrvennaTypes::Solo2},
        {OrvennaTypes::Solo2, true, OrvennaTypes::Solo1AndSolo2},
        {OrvennaTypes::Solo1AndSolo2, true, OrvennaTypes::Solo2},
        {OrvennaTypes::Solo2, false, OrvennaTypes::Solo1},
        {OrvennaTypes::Solo1, false, OrvennaTypes::Solo1AndSolo2},
        {OrvennaTypes::Solo1AndSolo2, false, OrvennaTypes::Solo1},
    };
    for (const auto &t : toggles) {
        channel->setSoloBus(t.from);
        t.firstToggle ? channel->toggleSoloBus1() : channel->toggleSoloBus2();
        EXPECT_EQ(channel->soloBus(), t.to) << t.from << " " << t.firstToggle;
    }
    channel->setSoloBus(OrvennaTypes::Solo1AndSolo2);
    EXPECT_EQ(channel->soloBusName(), "Solo 1+2");
    EXPECT_TRUE(channel->onSoloBus1() && channel->onSoloBus2());
}

// Touches are counted, so two fingers on one fader need two releases. After two touches and one
// release the fader still counts as touched, and only one change has been signalled.
TEST_F(ChannelWrapperTest, OnlyTheFirstTouchAndTheLastReleaseReachTheCore)
{
    Channel *channel = layer.input(5);
    auto &gain = channel->coreChannel()->faderGainProperty;
    QSignalSpy touched(channel, &Channel::faderTouchedChanged);
    channel->onFaderTouched(true);
    channel->onFaderTouched(true);
    channel->onFaderTouched(false);
    EXPECT_TRUE(channel->faderTouched());
    EXPECT_EQ(touched.count(), 1);
    // A touched fader refuses values a recall sets.
    gain.set(-20.0f, false, Orvenna::Common::LoadedOrigin);
    EXPECT_NE(channel->faderGain(), -20.0f);

    channel->onFaderTouched(false);
    EXPECT_FALSE(channel->faderTouched());
    EXPECT_EQ(touched.count(), 2);
    // The same write that was refused during the touch now gets through, which shows that the
    // touch was the reason.
    gain.set(-20.0f, false, Orvenna::Common::LoadedOrigin);
    EXPECT_FLOAT_EQ(channel->faderGain(), -20.0f);

    QSignalSpy rotary(channel, &Channel::rotaryTouchedChanged);
    // A release without a touch before it must not push the count below zero, or the next touch
    // would only bring it back to zero and the rotary would read as untouched.
    channel->onRotaryTouched(false);
    channel->onRotaryTouched(true);
    EXPECT_TRUE(channel->rotaryTouched());
    EXPECT_EQ(rotary.count(), 2);
}

// Switching a bus to aux also puts its sends back to a common position. The test first forces
// member 0 away from member 1, so that equal positions afterwards prove the reset and not merely a
// shared default.
TEST_F(ChannelWrapperTest, AuxTypeOnAGroupBusChangesItsModeAndResetsItsSends)
{
    Channel *group = layer.bus(11);
    // The cast relies on the row: bus rows wrap core channels of the bus type.
    auto *core = static_cast<OrvennaCore::IBusChannel *>(group->coreChannel());
    const QVector<OrvennaCore::IBusMember *> members = {memberNamed(core, layer.input(1)->name()),
                                                        memberNamed(core, layer.input(2)->name())};
    ASSERT_TRUE(members.at(0) && members.at(1));
    const auto untouched = members.at(1)->position();
    // Picks whichever of the two positions member 1 does not have, so the test holds whatever the
    // core's default is.
    members.at(0)->setPosition(untouched == OrvennaCore::PreMute ? OrvennaCore::PreFade
                                                                 : OrvennaCore::PreMute);
    ASSERT_NE(members.at(0)->position(), untouched);

    QSignalSpy type(group, &Channel::typeChanged);
    // Goes through the property by name with a plain int, the way QML writes it, while the second
    // half of the test calls the setter directly.
    group->setProperty("type", int(OrvennaTypes::StripTypeAux));
    EXPECT_EQ(core->busMode(), OrvennaCore::AuxBusMode);
    EXPECT_EQ(group->stripType(), OrvennaTypes::StripTypeAux);
    EXPECT_EQ(type.count(), 1);
    EXPECT_EQ(members.at(0)->position(), members.at(1)->position());

    // Master keeps the mode but resets the sends.
    members.at(0)->setPosition(untouched == OrvennaCore::PreMute ? OrvennaCore::PreFade
                                                                 : OrvennaCore::PreMute);
    ASSERT_NE(members.at(0)->position(), members.at(1)->position());
    group->setStripType(OrvennaTypes::StripTypeMaster);
    EXPECT_EQ(core->busMode(), OrvennaCore::AuxBusMode);
    EXPECT_EQ(members.at(0)->position(), members.at(1)->position());
    // Still one, because the second write left the mode as it was and so there was no type change
    // to report.
    EXPECT_EQ(type.count(), 1);
}

// Only buses can change their strip type. An input and the first matrix, at row 85, keep theirs
// without any error.
TEST_F(ChannelWrapperTest, StripTypesOnOtherChannelsAreIgnored)
{
    Channel *input = layer.input(6);
    input->setStripType(OrvennaTypes::StripTypeAux);
    EXPECT_EQ(input->stripType(), OrvennaTypes::StripTypeInput);
    Channel *matrix = layer.channels->at(85);
    matrix->setStripType(OrvennaTypes::StripTypeGroup);
    EXPECT_EQ(matrix->stripType(), OrvennaTypes::StripTypeMatrix);
}

// Both stereo setters end in the same core property, so either one must update both views of it,
// the flag and the mode.
TEST_F(ChannelWrapperTest, StereoModesAndOrderGoThroughTheCoreProperties)
{
    Channel *channel = layer.input(7);
    // Set before the spies are attached, so the switch to mono below is a real change whatever the
    // channel started with.
    channel->setStereoMode(Channel::Stereo);
    QSignalSpy core(channel->coreChannel(), &OrvennaCore::IChannel::stereoModeChanged);
    QSignalSpy stereo(channel, &Channel::isStereoChanged);
    QSignalSpy mode(channel, &Channel::stereoModeChanged);
    channel->setIsStereo(false);
    EXPECT_EQ(channel->stereoMode(), Channel::Mono);
    // The core may signal more than once for one change. The test takes that number as it comes
    // and asks that an unchanged write adds nothing and that the wrapper's signals match the
    // core's one for one.
    const int perChange = core.count();
    EXPECT_GT(perChange, 0);
    channel->setIsStereo(false);
    EXPECT_EQ(core.count(), perChange);
    channel->setIsStereo(true);
    EXPECT_TRUE(channel->isStereo());
    EXPECT_EQ(stereo.count(), core.count());
    EXPECT_EQ(mode.count(), core.count());
    // 9 is no stereo mode, and the write leaves the channel in stereo. The order value 5 below is
    // turned down in the same way, without a signal.
    channel->setStereoMode(Channel::ChannelMode(9));
    EXPECT_EQ(channel->stereoMode(), Channel::Stereo);

    QSignalSpy order(channel, &Channel::eqDynOrderChanged);
    channel->setEqDynOrder(Channel::DynamicsFirst);
    channel->setEqDynOrder(Channel::EqDynOrder(5));
    EXPECT_EQ(channel->eqDynOrder(), Channel::DynamicsFirst);
    EXPECT_EQ(order.count(), 1);
}

// The writes go to the core and not to the wrapper, so the binding can only update if the wrapper
// passes the change on. On one thread this happens directly, and no event loop has to run before
// the checks.
TEST_F(ChannelWrapperTest, AQmlBindingFollowsTheCore)
{
    QQmlEngine engine;
    Channel *channel = layer.input(8);
    // Has to be set before the object is created, since the bindings look the name up when they
    // are first evaluated.
    engine.rootContext()->setContextProperty(QStringLiteral("channel"), channel);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.0\nQtObject { property real gain: channel.faderGain; "
                      "property string label: channel.name }",
                      QUrl());
    // The caller owns what create() returns. Declared after the engine, the object is also
    // destroyed before it.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    channel->coreChannel()->setFaderGain(-6.0f);
    EXPECT_DOUBLE_EQ(object->property("gain").toDouble(), -6.0);
    channel->coreChannel()->setName(QStringLiteral("Snare"));
    EXPECT_EQ(object->property("label").toString(), "Snare");
}

// A wrapper belongs to the thread it lives on, and QML bound to it must not be updated from
// another. The test writes on a second thread and notes on which thread the wrapper's signal
// arrives.
TEST_F(ChannelWrapperTest, ARecallOnAWorkerThreadReachesTheWrapperOnItsOwnThread)
{
    Channel *channel = layer.input(9);
    QThread *wrapperThread = nullptr;
    // Without a context object the lambda runs on whichever thread emits the signal, which is
    // exactly what is to be recorded.
    QObject::connect(channel, &Channel::faderGainChanged, [&] { wrapperThread = QThread::currentThread(); });
    std::unique_ptr<QThread> recall(QThread::create([channel] {
        channel->coreChannel()->faderGainProperty.set(-3.0f, false, Orvenna::Common::LoadedOrigin);
    }));
    recall->start();
    // Once the thread has ended, nothing more can be queued, so the null check that follows cannot
    // race with the write.
    recall->wait();
    // The core emits on the recall thread; the wrapper's signal is queued to the thread it lives on.
    EXPECT_EQ(wrapperThread, nullptr);
    // Delivers the queued call; until then the wrapper has not announced the change.
    QCoreApplication::processEvents();
    EXPECT_EQ(wrapperThread, QThread::currentThread());
    EXPECT_FLOAT_EQ(channel->faderGain(), -3.0f);
}

// The table says for each core type which parts a wrapper has, and the loop holds every channel in
// the list against it. Parts that a type lacks must be null, not empty objects, since callers test
// for that.
TEST_F(ChannelWrapperTest, EachKindCarriesItsBlocks)
{
    struct Carried
    {
        int kind;
        bool blocks;
        bool valvix;
        bool recordingInsert;
        bool sends;
        bool members;
        bool automixer;
        bool inputSockets;
    };
    const Carried table[] = {
        {OrvennaCore::InputChannelType, true, true, true, true, true, true, true},
        {OrvennaCore::BusChannelType, true, true, false, true, true, false, false},
        {OrvennaCore::MasterChannelType, true, true, false, true, true, false, false},
        {OrvennaCore::MatrixChannelType, true, true, false, true, true, false, false},
        {OrvennaCore::ControlGroupChannelType, false, false, false, false, false, false, false},
        {OrvennaCore::SoloChannelType, true, false, false, false, false, false, false},
    };
    for (Channel *channel : layer.channels->channels()) {
        // Looked up by type, so the order of the table is free. A channel type without an entry
        // fails the assertion below.
        const auto carried = std::find_if(std::begin(table), std::end(table), [&](const Carried &c) {
            return c.kind == channel->coreChannelType();
        });
        ASSERT_NE(carried, std::end(table));
        const std::string name = channel->name().toStdString();
        // The casts bring the different block classes to one pointer type so that a single loop
        // can check them. These seven come together or not at all.
        for (QObject *block :
             {static_cast<QObject *>(channel->input()), static_cast<QObject *>(channel->output()),
              static_cast<QObject *>(channel->preInsert()), static_cast<QObject *>(channel->postInsert()),
              static_cast<QObject *>(channel->eq()), static_cast<QObject *>(channel->multiDynamics()),
              static_cast<QObject *>(channel->keyedDynamics())})
            EXPECT_EQ(block != nullptr, carried->blocks) << name;
        EXPECT_EQ(channel->valvix() != nullptr, carried->valvix) << name;
        EXPECT_EQ(channel->recordingInsert() != nullptr, carried->recordingInsert) << name;
        EXPECT_EQ(channel->sends() != nullptr, carried->sends) << name;
        EXPECT_EQ(channel->members() != nullptr, carried->members) << name;
        EXPECT_EQ(channel->channelAutomixer() != nullptr, carried->automixer) << name;
        // Without a socket the receiver factory decides what the channel gets.
        if (carried->inputSockets) {
            EXPECT_NE(channel->inputSockets(), nullptr) << name;
        }
        EXPECT_NE(channel->safes(), nullptr) << name;
        EXPECT_NE(channel->socketPropertiesScope(), nullptr) << name;
        // Every block wrapper lives as long as its core channel.
        if (channel->input()) {
            EXPECT_EQ(channel->input()->parent(), channel->coreChannel()) << name;
        }
    }
    EXPECT_NE(qobject_cast<SoloChannel *>(layer.channels->soloChannel1())->altSource(), nullptr);
    EXPECT_EQ(layer.input(1)->members()->rowCount(), 0);
    // A group bus lists the channels that send to it.
    EXPECT_GT(layer.bus(11)->members()->sourceModel()->rowCount(), 0);
    UiTest::testModel(layer.bus(11)->members());
    UiTest::testModel(layer.bus(11)->members()->sourceModel());
    EXPECT_EQ(static_cast<BusChannel *>(layer.bus(11))->busId(),
              static_cast<OrvennaCore::IBusChannel *>(layer.bus(11)->coreChannel())->busNumber());
}

// Stereo mode is set on the channel, yet it decides which polarity states its input block allows.
// Two presses in stereo reach state 2, and going back to mono returns the core's polarity to 0.
TEST_F(ChannelWrapperTest, TheInputBlockFollowsTheChannelsStereoMode)
{
    Channel *channel = layer.input(12);
    channel->setIsStereo(true);
    auto *core = channel->coreChannel();
    auto *input = static_cast<OrvennaCore::IAudioChannel *>(core)->input();
    // Stereo: the polarity cycles through all four states.
    for (int press = 0; press < 2; ++press)
        channel->input()->togglePolarity();
    EXPECT_EQ(int(input->polarity()), 2);
    // Mono again: a one-sided polarity is taken back.
    channel->setIsStereo(false);
    EXPECT_EQ(int(input->polarity()), 0);
}

// A row of an aux shows only if its send is enabled and its gain is above silence. Counts are
// compared with a starting value, because other channels also send to this bus and may be showing.
TEST_F(ChannelWrapperTest, AuxMembersAtTheSilentGainAreFilteredOut)
{
    Channel *aux = layer.bus(1);
    GroupMembersModel *members = aux->members();
    UiTest::testModel(members);
    auto *core = static_cast<OrvennaCore::IBusChannel *>(aux->coreChannel());
    OrvennaCore::IBusMember *member = memberNamed(core, layer.input(1)->name());
    ASSERT_NE(member, nullptr);
    // Enabled and audible first, so the starting count surely includes this member.
    member->setEnabled(true);
    member->setGain(-10.0f);
    const int shown = members->rowCount();
    member->setGain(-150.0f);
    EXPECT_EQ(members->rowCount(), shown - 1);
    // The row's own change brings it back, and so does its enabled flag.
    member->setGain(-10.0f);
    EXPECT_EQ(members->rowCount(), shown);
    member->setEnabled(false);
    EXPECT_EQ(members->rowCount(), shown - 1);
    member->setEnabled(true);
    EXPECT_EQ(members->rowCount(), shown);
    member->setGain(-150.0f);
    // With the filter off even the member at -150 is listed, and the count equals that of the
    // source model.
    members->setFilterDisabledMembers(false);
    EXPECT_EQ(members->rowCount(), members->sourceModel()->rowCount());

    // A group member shows whatever its gain.
    Channel *group = layer.bus(11);
    OrvennaCore::IBusMember *groupMember =
        memberNamed(static_cast<OrvennaCore::IBusChannel *>(group->coreChannel()), layer.input(1)->name());
    ASSERT_NE(groupMember, nullptr);
    groupMember->setEnabled(true);
    groupMember->setGain(-150.0f);
    EXPECT_TRUE(groupMember->sendsToGroupOrMaster());
    bool found = false;
    // Searches by name, since rows of the filtered model need not line up with the core's member
    // order.
    for (int row = 0; row < group->members()->rowCount(); ++row)
        found |= group->members()->index(row, 0).data(GroupMembersBaseModel::NameRole).toString() ==
                 groupMember->memberName();
    EXPECT_TRUE(found);
}

// Membership belongs to the core, and the group's model mirrors it. Adding, moving and removing
// through the wrapper must each show up in the model, and the removal is checked on the core
// channel as well.
TEST_F(ChannelWrapperTest, ControlGroupsFollowTheirCoreMembers)
{
    auto *group = qobject_cast<ControlGroupChannel *>(layer.channels->at(93));
    ASSERT_NE(group, nullptr);
    UiTest::testModel(group->channelModel());
    UiTest::testModel(group->spillSelection());
    EXPECT_EQ(group->input(), nullptr);
    EXPECT_EQ(group->eq(), nullptr);
    EXPECT_EQ(group->sends(), nullptr);

    QSignalSpy count(group, &ControlGroupChannel::channelCountChanged);
    Channel *a = layer.input(1);
    Channel *b = layer.input(2);
    // The list may hold a channel as its own pointer type or as a plain QObject pointer; both are
    // unwrapped. The count is signalled once for each added channel, hence two below.
    group->addChannels({QVariant::fromValue(a), QVariant::fromValue(static_cast<QObject *>(b))});
    EXPECT_EQ(group->channelModel()->channels(), (QList<Channel *>{a, b}));
    EXPECT_EQ(count.count(), 2);

    b->setMuteEnabled(true);
    // A mute that b was given on its own, with a unmuted, does not make the group partially muted.
    EXPECT_FALSE(group->cgPartialMuteEnabled());
    group->setMuteEnabled(true);
    EXPECT_FALSE(group->cgPartialMuteEnabled()) << "members muted by the group are muted";

    // The spill selection is kept apart from membership: taking b out of it leaves b in the group,
    // as the later order check shows.
    group->addSpillSelection(b);
    EXPECT_TRUE(group->isSpillMember(b));
    group->removeSpillSelection(b);
    EXPECT_FALSE(group->isSpillMember(b));

    group->moveChannel(0, 1);
    EXPECT_EQ(group->channelModel()->channels(), (QList<Channel *>{b, a}));
    group->removeChannel(a);
    EXPECT_EQ(group->channelModel()->channels(), (QList<Channel *>{b}));
    EXPECT_TRUE(a->coreChannel()->inControlGroup() == false);
}

// A variant that holds no channel, here the number 42, is treated like null. That makes two
// warnings for adding, one from each call, and one for removing.
TEST_F(ChannelWrapperTest, NullChannelsForAControlGroupWarnAndChangeNothing)
{
    auto *group = qobject_cast<ControlGroupChannel *>(layer.channels->at(94));
    UiTest::LogCapture log;
    group->addChannel(nullptr);
    group->addChannels({QVariant(42)});
    group->removeChannel(nullptr);
    group->addSpillSelection(nullptr);
    EXPECT_EQ(group->channelCount(), 0);
    EXPECT_EQ(log.lines.filter("NULL Channel. Can't add it to the control group").size(), 2);
    EXPECT_TRUE(log.contains("NULL Channel. Can't remove it from the control group"));
}

// Each solo channel lists the channels soloed onto its own bus, so one channel on both buses
// appears in both lists.
TEST_F(ChannelWrapperTest, SoloChannelsListWhatIsSoloedOntoTheirBus)
{
    auto *solo1 = qobject_cast<SoloChannel *>(layer.channels->soloChannel1());
    auto *solo2 = qobject_cast<SoloChannel *>(layer.channels->soloChannel2());
    ASSERT_TRUE(solo1 && solo2);
    UiTest::testModel(solo1->soloMembers());
    UiTest::testModel(solo2->soloMembers());
    EXPECT_EQ(solo1->valvix(), nullptr);
    EXPECT_EQ(solo1->recordingInsert(), nullptr);
    EXPECT_EQ(solo1->sends(), nullptr);
    EXPECT_EQ(solo1->members(), nullptr);

    Channel *channel = layer.input(10);
    QSignalSpy count(solo1, &SoloChannel::soloEnabledCountChanged);
    // The bus is chosen before the solo is switched on, because a later bus change would take the
    // solo off again.
    channel->setSoloBus(OrvennaTypes::Solo1AndSolo2);
    channel->setSoloEnabled(true);
    EXPECT_EQ(solo1->soloMembers()->rowCount(), 1);
    EXPECT_EQ(solo2->soloMembers()->rowCount(), 1);
    EXPECT_EQ(solo1->soloEnabledCount(), 1);
    EXPECT_EQ(count.count(), 1);

    // The core takes the solo off when the bus changes; soloed again, it shows on the new bus only.
    channel->setSoloBus(OrvennaTypes::Solo2);
    EXPECT_EQ(solo1->soloMembers()->rowCount(), 0);
    channel->setSoloEnabled(true);
    EXPECT_EQ(solo1->soloMembers()->rowCount(), 0);
    EXPECT_EQ(solo2->soloMembers()->rowCount(), 1);

    // Called on the first solo channel, but it also empties the second one's list: clearing works
    // across both buses.
    solo1->clearSolos();
    EXPECT_EQ(solo1->soloEnabledCount(), 0);
    EXPECT_EQ(solo2->soloMembers()->rowCount(), 0);

    solo1->setSoloMode(SoloChannel::MultiSolo);
    EXPECT_EQ(solo1->soloMode(), SoloChannel::MultiSolo);
    // 7 is no solo mode, and the earlier mode stays.
    solo1->setSoloMode(SoloChannel::SoloMode(7));
    EXPECT_EQ(solo1->soloMode(), SoloChannel::MultiSolo);
}

} // namespace

namespace {

// Stands in for the session factory: it notes which core session it was asked for and hands back
// null, so the console can be built without a session wrapper.
class RecordingSessionFactory : public UserInterface::ISessionFactory
{
public:
    UserInterface::Session *create(OrvennaCore::ISession *session, QObject *) override
    {
        asked.append(session);
        return nullptr;
    }
    QList<OrvennaCore::ISession *> asked;
};

// Checks the wiring of the root object: it asks for a session wrapper once, with the core
// console's own session, and takes the given parent. A fresh console starts with no banks, no
// control groups in its list and no master bank.
TEST_F(ChannelWrapperTest, TheConsoleFactoryBuildsTheRootOverTheCoreConsole)
{
    // Comes before the settings object, which would otherwise use the real user's store.
    UiTest::SettingsSandbox sandbox;
    Orvenna::UI::DesktopSettings settings(layer.assembly.channels.settings);
    RecordingSessionFactory sessions;
    ConsoleBanksFactory banks;
    SpectrumAnalyzerFactory analysers(&layer.blocks.meters);
    ConsoleFactory factory(&sessions, &banks, &analysers, &settings);
    // Declared last, so it is destroyed first and deletes the console while the factories and
    // settings are still alive.
    QObject parent;
    Console *console = factory.create(layer.console, &parent);
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(sessions.asked, (QList<OrvennaCore::ISession *>{layer.session}));
    EXPECT_EQ(console->parent(), &parent);
    ASSERT_NE(console->consoleBanks(), nullptr);
    EXPECT_EQ(console->consoleBanks()->count(), 0);
    EXPECT_NE(console->spectrumAnalyzerLeft(), nullptr);
    // Left and right must be two analysers, not one shared between both sides.
    EXPECT_NE(console->spectrumAnalyzerLeft(), console->spectrumAnalyzerRight());
    EXPECT_EQ(console->controlGroups()->length(), 0);
    EXPECT_EQ(console->masterBank(), nullptr);
}

} // namespace
