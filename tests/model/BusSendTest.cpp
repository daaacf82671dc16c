/*
 * Checks ChannelBusSend, the list that holds such sends, the Bus they point at and the members a
 * bus keeps, using small test channels behind the buses. A send takes its mode from its bus, and
 * the bus from its linked channel, so a test changes the channel and reads the send. On an aux bus
 * a send has a gain and its own switch; on a group or master bus it is an assignment with a
 * separate switch and a gain that reads 0. Two tests write from a worker thread, and the last ones
 * work without the fixture.
 */
#include "model/ConsoleState.h"
#include "model/blocks/ChannelBusSend.h"
#include "model/blocks/ChannelBusSends.h"
#include "model/blocks/IMatrixBusSend.h"
#include "model/blocks/Panner.h"
#include "model/channels/Bus.h"
#include "model/channels/BusMember.h"
#include "model/channels/IBusChannelLink.h"
#include "model/channels/MatrixBusMember.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

using namespace OrvennaCore;
using Orvenna::Common::ValueChangeOrigin;
using Orvenna::Core::CopyFlagGroup5;
using Orvenna::Core::Panner;

// A bus channel as far as buses and sends see it; wired to its bus as a bus channel wires itself.
class TestBusChannel : public QObject, public IBusChannelLink
{
    Q_OBJECT
public:
    // With a bus, the channel links itself and forwards its mode signal, so the bus's modeChanged
    // fires when the channel changes. With null it serves as the owner of a send, where just its
    // number and mode matter.
    TestBusChannel(quint16 number, BusMode mode, IBus *bus) : m_number(number), m_mode(mode)
    {
        if (bus) {
            bus->setBusChannel(this);
            connect(this, &TestBusChannel::busModeChanged, bus, &IBus::modeChanged);
        }
    }

    quint16 linkedChannelNumber() const override { return m_number; }
    QString linkedChannelName() const override { return name; }
    BusMode linkedBusMode() const override { return m_mode.load(); }
    // exchange stores the new mode and returns the old one in a single step. A repeated mode is
    // therefore silent, and a change is announced once, when it can already be read.
    void setLinkedBusMode(BusMode mode) override
    {
        if (m_mode.exchange(mode) != mode)
            emit busModeChanged(mode);
    }
    // Stereo, so an answer passed through from here differs from the Mono that a bus without a
    // channel reports.
    Orvenna::Core::ChannelMode linkedStereoMode() const override { return Orvenna::Core::Stereo; }
    void setLinkedSoloed(bool value) override { soloed = value; }
    // The returned connection lets the caller stop following this channel, and destroying the
    // context ends it as well. A send that is given a new owner relies on the first.
    QMetaObject::Connection connectBusModeChanged(QObject *context,
                                                  std::function<void(BusMode)> handler) override
    {
        return connect(this, &TestBusChannel::busModeChanged, context, std::move(handler));
    }

    QString name = QStringLiteral("Bus");
    bool soloed = false;

signals:
    void busModeChanged(OrvennaCore::BusMode newMode);

private:
    quint16 m_number;
    std::atomic<BusMode> m_mode;
};

// Counts setter calls, so a test can tell a write that was dropped from one that arrived and
// changed nothing. It starts enabled, and its gain reads -20 whatever is written. The Q_OBJECT
// classes in this source file are the reason for the moc include at its end.
class FakeMatrixSend : public IMatrixBusSend
{
    Q_OBJECT
public:
    using IMatrixBusSend::IMatrixBusSend;
    quint16 matrixInputNumber() const override { return 1; }
    quint16 busNumber() const override { return 0; }
    quint16 busChannelNumber() const override { return 1; }
    QString busName() const override { return {}; }
    bool enabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override
    {
        m_enabled = enabled;
        ++enabledSets;
    }
    float gain() const override { return -20.0f; }
    void setGain(float) override { ++gainSets; }

    int enabledSets = 0;
    int gainSets = 0;

private:
    bool m_enabled = true;
};

// Both overloads record the new value and its origin and drop the old value. The vector is held by
// reference, so the test can read the calls after the observer has been handed to a property.
template <typename T> class Recorder : public Orvenna::Common::IValueChangeObserver<T>
{
public:
    explicit Recorder(std::vector<std::pair<T, ValueChangeOrigin>> &calls) : m_calls(calls) {}
    void valueChanged(const T &value, const T &, ValueChangeOrigin origin) override
    {
        m_calls.emplace_back(value, origin);
    }
    void valueChanged(const T &value, ValueChangeOrigin origin) override
    {
        m_calls.emplace_back(value, origin);
    }

private:
    std::vector<std::pair<T, ValueChangeOrigin>> &m_calls;
};

// The first flag admits aux sends and the second group assignments. The fourth covers the gain, as
// the gain only row of the aux copy test shows.
constexpr CopyFlagGroup5 AllSendFlags{true, true, true, true, true};

// Bus 0 (aux, channel 1), bus 8 (group, channel 9) and the master bus (channel 25).
class BusSendTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qRegisterMetaType<BusMode>();
        qRegisterMetaType<ChannelBusSendPosition>();
    }

    // The bus must already have its channel, since the panner gets the bus's channel number as
    // parent id: 9 for bus 8. setDefaults gives a known start: PostFade, a stored aux gain of
    // -150, and off, except for an input's send to the master, which is on.
    std::unique_ptr<ChannelBusSend> makeSend(IBus *bus, int channelType, int channelNumber)
    {
        auto panner = new Panner(&state, bus->busChannelNumber(), 0, channelNumber, channelType, 1, &owner);
        auto send = std::make_unique<ChannelBusSend>(
            &state, QStringLiteral("/channel/0/send/%1").arg(bus->busNumber()), 0, channelType, channelNumber,
            bus, panner);
        send->setDefaults();
        return send;
    }

    ConsoleState state{nullptr};
    QObject owner;
    Bus auxBus{0, AuxOrGroupBusKind};
    Bus groupBus{8, AuxOrGroupBusKind};
    Bus masterBus{24, MasterBusKind};
    // The channels come after the buses because they link themselves to them while being built;
    // they are also destroyed before them.
    TestBusChannel auxChannel{1, AuxBusMode, &auxBus};
    TestBusChannel groupChannel{9, GroupBusMode, &groupBus};
    TestBusChannel masterChannel{25, MasterBusMode, &masterBus};
};

TEST_F(BusSendTest, AfterDefaultsOnlyAnInputToTheMasterBusIsOn)
{
    TestBusChannel ownerAux{2, AuxBusMode, nullptr};
    TestBusChannel ownerGroup{10, GroupBusMode, nullptr};
    const struct
    {
        const char *what;
        int channelType;
        int channelNumber;
        IBusChannelLink *ownerChannel;
        Bus *bus;
        bool enabled;
    } cases[] = {
        {"input to aux", InputChannelType, 3, nullptr, &auxBus, false},
        {"input to group", InputChannelType, 3, nullptr, &groupBus, false},
        {"input to master", InputChannelType, 3, nullptr, &masterBus, true},
        {"aux channel to group", BusChannelType, 2, &ownerAux, &groupBus, false},
        {"aux channel to master", BusChannelType, 2, &ownerAux, &masterBus, false},
        {"group channel to master", BusChannelType, 10, &ownerGroup, &masterBus, false},
        {"group channel to group", BusChannelType, 10, &ownerGroup, &groupBus, false},
    };
    for (const auto &c : cases) {
        auto send = makeSend(c.bus, c.channelType, c.channelNumber);
        send->setOwnerChannel(c.ownerChannel);
        // Moves the values away from the defaults, so a setDefaults that did nothing would fail.
        send->setEnabled(true);
        send->setGain(0.0f);
        send->setPosition(PreMute);
        send->setDefaults();
        EXPECT_EQ(send->enabled(), c.enabled) << c.what;
        EXPECT_EQ(send->position(), PostFade) << c.what;
        // gain() reads 0 on a group or master bus, so the stored aux gain is checked to see that
        // the reset reached it.
        EXPECT_EQ(send->gainInAuxMode(), -150.0f) << c.what;
    }
}

TEST_F(BusSendTest, DefaultsOfTheMasterSendAnnounceItOn)
{
    auto send = makeSend(&masterBus, InputChannelType, 3);
    // makeSend left this send on. Switching it off makes the following defaults a real change,
    // announced once with true.
    send->setEnabled(false);
    QSignalSpy enabled(send.get(), &IChannelBusSend::enabledChanged);
    send->setDefaults();
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_TRUE(enabled.at(0).at(0).toBool());
}

TEST_F(BusSendTest, FirstSessionDefaultsAnnounceEverySendValue)
{
    auto send = makeSend(&auxBus, InputChannelType, 3);
    QSignalSpy gain(send.get(), &IChannelBusSend::gainChanged);
    QSignalSpy enabled(send.get(), &IChannelBusSend::enabledChanged);
    QSignalSpy position(send.get(), &IChannelBusSend::busSendPositionChanged);
    // The send has its default values from makeSend already, yet the first session defaults
    // announce them, so listeners get a start value. The second run is silent for gain and
    // position.
    state.applySessionDefaults();
    EXPECT_GE(gain.count(), 1);
    EXPECT_GE(enabled.count(), 1);
    EXPECT_EQ(position.count(), 1);
    gain.clear();
    position.clear();
    state.applySessionDefaults();
    EXPECT_EQ(gain.count(), 0);
    EXPECT_EQ(position.count(), 0);
}

TEST_F(BusSendTest, GroupAndMasterSendsReadUnityAndIgnoreGain)
{
    for (Bus *bus : {&groupBus, &masterBus}) {
        auto send = makeSend(bus, InputChannelType, 3);
        // Stored before the spy exists, so it does not disturb the count. setGain(-5) is then
        // dropped: gain() stays at 0 and the stored -20 is untouched.
        send->setGainInAuxMode(-20.0f);
        QSignalSpy gain(send.get(), &IChannelBusSend::gainChanged);
        send->setGain(-5.0f);
        EXPECT_EQ(send->gain(), 0.0f);
        EXPECT_EQ(send->gainProperty.value(), 0.0f);
        EXPECT_EQ(send->gainInAuxMode(), -20.0f);
        EXPECT_EQ(gain.count(), 0);
    }
}

TEST_F(BusSendTest, AuxGainIsClampedButTheOffsetIsNot)
{
    auto send = makeSend(&auxBus, InputChannelType, 3);
    QSignalSpy gain(send.get(), &IChannelBusSend::gainChanged);
    // 20 is cut to the ceiling of 10 before it is stored. The signal's second argument is the step
    // from the old value: 10 - (-150) = 160.
    send->setGain(20.0f);
    EXPECT_EQ(send->gain(), 10.0f);
    EXPECT_EQ(send->gainInAuxMode(), 10.0f);
    ASSERT_EQ(gain.count(), 1);
    EXPECT_EQ(gain.at(0).at(0).toFloat(), 10.0f);
    EXPECT_EQ(gain.at(0).at(1).toFloat(), 160.0f);

    // The offset is added to the stored value without a limit, 10 + 5 = 15, while gain() still
    // hands out no more than 10.
    EXPECT_EQ(send->offsetGain(5.0f), 5.0f);
    EXPECT_EQ(send->gainInAuxMode(), 15.0f);
    EXPECT_EQ(send->gain(), 10.0f);
}

TEST_F(BusSendTest, ReachingOrLeavingMinusOneFiftyAnnouncesEnabled)
{
    // A step onto or off -150 is announced as a change of enabled, although the switch itself
    // stays on. -20 to -10 stays above that mark and is silent; -400 lies below it and counts as
    // reaching it.
    const struct
    {
        float from;
        float to;
        int announcements;
    } cases[] = {{-20.0f, -150.0f, 1}, {-150.0f, -10.0f, 1}, {-20.0f, -10.0f, 0}, {-20.0f, -400.0f, 1}};
    for (const auto &c : cases) {
        auto send = makeSend(&auxBus, InputChannelType, 3);
        send->setEnabled(true);
        send->setGain(c.from);
        // Created after the first setGain, because leaving the default -150 for -20 would itself
        // be announced.
        QSignalSpy enabled(send.get(), &IChannelBusSend::enabledChanged);
        send->setGain(c.to);
        ASSERT_EQ(enabled.count(), c.announcements) << c.from << " -> " << c.to;
        if (c.announcements) {
            EXPECT_TRUE(enabled.at(0).at(0).toBool());
        }
    }
}

TEST_F(BusSendTest, AuxToGroupReannouncesEnabledAndGainWithOriginTwo)
{
    auto send = makeSend(&auxBus, InputChannelType, 3);
    send->setGain(-6.0f);
    // Stored without effect while the bus is aux; it decides enabled() once the bus turns group.
    send->setEnabledInGroupMode(true);
    std::vector<std::pair<bool, ValueChangeOrigin>> enabledCalls;
    std::vector<std::pair<float, ValueChangeOrigin>> gainCalls;
    send->enabledProperty.addObserver(new Recorder<bool>(enabledCalls));
    send->gainProperty.addObserver(new Recorder<float>(gainCalls));
    QSignalSpy sending(send.get(), &IChannelBusSend::isSendingToGroupBusChanged);
    QSignalSpy gain(send.get(), &IChannelBusSend::gainChanged);

    // The channel's change reaches the send through the bus. The aux switch was off and the group
    // switch is on, so enabled is announced as true, and the gain goes from -6 to 0. Origin 2
    // marks both as caused by the bus mode.
    auxChannel.setLinkedBusMode(GroupBusMode);

    EXPECT_EQ(enabledCalls, (std::vector<std::pair<bool, ValueChangeOrigin>>{{true, 2}}));
    EXPECT_EQ(gainCalls, (std::vector<std::pair<float, ValueChangeOrigin>>{{0.0f, 2}}));
    ASSERT_EQ(gain.count(), 1);
    // The step is 0 and not 6: no level was moved, the send just reads differently on a group bus.
    EXPECT_EQ(gain.at(0).at(1).toFloat(), 0.0f);
    EXPECT_EQ(sending.count(), 1);
    EXPECT_EQ(send->gainInAuxMode(), -6.0f) << "the aux level is kept for a return to aux";

    auxChannel.setLinkedBusMode(AuxBusMode);
    EXPECT_EQ(send->gain(), -6.0f);
}

TEST_F(BusSendTest, EnabledSwitchFollowsTheBusMode)
{
    auto send = makeSend(&auxBus, InputChannelType, 3);
    QSignalSpy aux(send.get(), &IChannelBusSend::enabledInAuxModeChanged);
    // setEnabled writes the switch that belongs to the present bus mode, here the aux one.
    send->setEnabled(true);
    EXPECT_TRUE(send->enabledInAuxMode());
    EXPECT_FALSE(send->enabledInGroupMode());
    EXPECT_EQ(aux.count(), 1);

    auxChannel.setLinkedBusMode(GroupBusMode);
    EXPECT_FALSE(send->enabled()) << "the group switch is still off";
    send->setEnabled(true);
    EXPECT_TRUE(send->enabledInGroupMode());
    send->setEnabled(false);
    EXPECT_TRUE(send->enabledInAuxMode()) << "the aux switch is untouched in group mode";
}

TEST_F(BusSendTest, SendsOfABusChannel)
{
    TestBusChannel ownerGroup{10, GroupBusMode, nullptr};
    TestBusChannel ownerMaster{25, MasterBusMode, nullptr};

    // Not an aux send: a bus channel has no levels.
    auto toAux = makeSend(&auxBus, BusChannelType, 10);
    toAux->setOwnerChannel(&ownerGroup);
    toAux->setEnabled(true);
    toAux->setGain(0.0f);
    EXPECT_FALSE(toAux->enabled());
    EXPECT_EQ(toAux->gain(), 0.0f);

    // Group channel to the master bus: an assignment.
    auto toMaster = makeSend(&masterBus, BusChannelType, 10);
    toMaster->setOwnerChannel(&ownerGroup);
    toMaster->setEnabled(true);
    EXPECT_TRUE(toMaster->enabled());

    // Without an owner channel it is not an assignment yet.
    auto ownerless = makeSend(&masterBus, BusChannelType, 10);
    ownerless->setEnabled(true);
    EXPECT_FALSE(ownerless->enabled());

    // The master channel may not be assigned to a group.
    auto fromMaster = makeSend(&groupBus, MasterChannelType, 25);
    fromMaster->setOwnerChannel(&ownerMaster);
    QSignalSpy group(fromMaster.get(), &IChannelBusSend::enabledInGroupModeChanged);
    fromMaster->setEnabled(true);
    EXPECT_FALSE(fromMaster->enabledInGroupMode());
    // The refused request still sends enabledInGroupModeChanged once, so a control that has
    // already flipped can read the old value back.
    EXPECT_EQ(group.count(), 1);

    // A channel never feeds its own bus.
    auto toItself = makeSend(&groupBus, BusChannelType, 9);
    toItself->setOwnerChannel(&groupChannel);
    // Channel 9 is the channel of bus 8, so source and target are the same strip. The switch is
    // stored as asked, but enabled() stays false.
    toItself->setEnabledInGroupMode(true);
    EXPECT_TRUE(toItself->enabledInGroupMode());
    EXPECT_FALSE(toItself->enabled());
}

TEST_F(BusSendTest, OwnerModeChangeClearsTheSwitchAndAnnouncesEnabled)
{
    TestBusChannel ownerGroup{10, GroupBusMode, nullptr};
    auto send = makeSend(&masterBus, BusChannelType, 10);
    send->setOwnerChannel(&ownerGroup);
    send->setEnabledInAuxMode(true);
    send->setEnabled(true);
    QSignalSpy aux(send.get(), &IChannelBusSend::enabledInAuxModeChanged);
    QSignalSpy enabled(send.get(), &IChannelBusSend::enabledChanged);

    // The owner stops being a group, so its assignment to the master ends. The send must learn
    // this from the owner itself, as the mode of the master bus does not change.
    ownerGroup.setLinkedBusMode(AuxBusMode);

    EXPECT_FALSE(send->enabledInAuxMode());
    EXPECT_EQ(aux.count(), 1);
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_FALSE(enabled.at(0).at(0).toBool());

    // A second owner replaces the first: the old one is no longer followed.
    TestBusChannel other{11, GroupBusMode, nullptr};
    send->setOwnerChannel(&other);
    // Cleared after the swap, so signals of the swap itself do not count. ownerGroup is aux by
    // now, which makes the next line a real change that a leftover connection would pass on.
    enabled.clear();
    ownerGroup.setLinkedBusMode(GroupBusMode);
    EXPECT_EQ(enabled.count(), 0);
}

TEST_F(BusSendTest, StoredValuesForDataBinding)
{
    auto send = makeSend(&auxBus, InputChannelType, 3);
    QSignalSpy gain(send.get(), &IChannelBusSend::gainChanged);
    // The stored value keeps the full 25, while the signal reports the limited 10 and a step of 0.
    // setGain differs in that it limits before storing. Writing the same value again is silent.
    send->setGainInAuxMode(25.0f);
    EXPECT_EQ(send->gainInAuxMode(), 25.0f);
    ASSERT_EQ(gain.count(), 1);
    EXPECT_EQ(gain.at(0).at(0).toFloat(), 10.0f);
    EXPECT_EQ(gain.at(0).at(1).toFloat(), 0.0f);
    send->setGainInAuxMode(25.0f);
    EXPECT_EQ(gain.count(), 1);

    QSignalSpy enabled(send.get(), &IChannelBusSend::enabledChanged);
    send->setEnabledInAuxMode(true);
    EXPECT_TRUE(send->enabled());
    EXPECT_EQ(enabled.count(), 1);

    // Not an assignment here: stored only.
    send->setEnabledInGroupMode(true);
    EXPECT_TRUE(send->enabledInGroupMode());
    EXPECT_EQ(enabled.count(), 1);
}

TEST_F(BusSendTest, LoadedGainIsRefusedWhileLoadsAreOff)
{
    auto send = makeSend(&auxBus, InputChannelType, 3);
    // With loads off, a write marked LoadedOrigin is dropped and the default -150 stays; the same
    // write passes once loads are accepted again.
    send->gainProperty.setAcceptLoads(false);
    send->gainProperty.set(-3.0f, false, Orvenna::Common::LoadedOrigin);
    EXPECT_EQ(send->gain(), -150.0f);
    send->gainProperty.setAcceptLoads(true);
    send->gainProperty.set(-3.0f, false, Orvenna::Common::LoadedOrigin);
    EXPECT_EQ(send->gain(), -3.0f);
}

TEST_F(BusSendTest, ForwardsToTheBus)
{
    auto send = makeSend(&groupBus, InputChannelType, 3);
    // Changed after the send was built, so the name must be looked up on request and not kept from
    // construction.
    groupChannel.name = QStringLiteral("Drums");
    EXPECT_EQ(send->busNumber(), 8);
    EXPECT_EQ(send->busChannelNumber(), 9);
    EXPECT_EQ(send->busName(), QStringLiteral("Drums"));
    EXPECT_EQ(send->busStereoMode(), Orvenna::Core::Stereo);
    EXPECT_TRUE(send->isBusInGroupOrMasterMode());
    EXPECT_FALSE(send->isBusInMasterMode());
    send->setBusSoloed(true);
    EXPECT_TRUE(groupChannel.soloed);
    EXPECT_EQ(send->address(), QStringLiteral("/channel/0/send/8"));
    EXPECT_EQ(send->panner()->panType(), 1);
    EXPECT_EQ(send->panner()->parentId(), 9);

    QSignalSpy name(send.get(), &IChannelBusSend::nameChanged);
    QSignalSpy stereo(send.get(), &IChannelBusSend::stereoModeChanged);
    // Emitted on the bus by hand, since the test channel has no signal for its name or stereo
    // mode.
    emit groupBus.nameChanged();
    emit groupBus.stereoModeChanged();
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(stereo.count(), 1);

    Panner soloPanner(&state, 0, 0, 1, SoloChannelType, 1);
    ChannelBusSend soloSend(&state, {}, 0, SoloChannelType, 1, &auxBus, &soloPanner);
    EXPECT_EQ(soloSend.dataScope(), 1);
    EXPECT_EQ(send->dataScope(), 3);
}

TEST_F(BusSendTest, CopyBetweenBusModesDoesNothing)
{
    auto source = makeSend(&groupBus, InputChannelType, 3);
    source->setEnabled(true);
    auto target = makeSend(&auxBus, InputChannelType, 4);
    QSignalSpy enabled(target.get(), &IChannelBusSend::enabledChanged);
    QSignalSpy gain(target.get(), &IChannelBusSend::gainChanged);
    QSignalSpy position(target.get(), &IChannelBusSend::busSendPositionChanged);
    // Source is a group assignment and target an aux send. Copying between the two is refused as a
    // whole, even with each flag set, and without a signal.
    target->copyFrom(source.get(), AllSendFlags);
    EXPECT_FALSE(target->enabled());
    EXPECT_EQ(target->gain(), -150.0f);
    EXPECT_EQ(enabled.count() + gain.count() + position.count(), 0);
}

TEST_F(BusSendTest, CopyOfAnAuxSend)
{
    auto source = makeSend(&auxBus, InputChannelType, 3);
    source->setEnabled(true);
    source->setGain(-12.0f);
    source->setPosition(PreFade);
    source->panner()->balanceProperty.set(0.5f, false, 0);
    source->panner()->lrmSendGainProperty.set(-20.0f, false, 0);

    // In the gain only row the first and fourth flags are set: gain and balance arrive, while
    // switch and position keep their defaults. The two rows without the first flag copy nothing,
    // not even the balance. Copying a send onto itself must leave its values as they were.
    const struct
    {
        const char *what;
        bool self;
        CopyFlagGroup5 flags;
        bool enabled;
        float gain;
        ChannelBusSendPosition position;
        float balance;
    } cases[] = {
        {"all flags", false, AllSendFlags, true, -12.0f, PreFade, 0.5f},
        {"gain only", false, {true, false, false, true, false}, false, -12.0f, PostFade, 0.5f},
        {"aux flag clear", false, {false, true, true, true, true}, false, -150.0f, PostFade, 0.0f},
        {"no bus flag", false, {false, false, true, true, true}, false, -150.0f, PostFade, 0.0f},
        {"onto itself", true, AllSendFlags, true, -12.0f, PreFade, 0.5f},
    };
    for (const auto &c : cases) {
        auto target = makeSend(&auxBus, InputChannelType, 4);
        std::vector<std::pair<float, ValueChangeOrigin>> gainCalls;
        target->gainProperty.addObserver(new Recorder<float>(gainCalls));
        if (c.self) {
            source->copyFrom(source.get(), c.flags);
            target = nullptr;
        } else {
            target->copyFrom(source.get(), c.flags);
        }
        IChannelBusSend *checked = c.self ? source.get() : target.get();
        EXPECT_EQ(checked->enabled(), c.enabled) << c.what;
        EXPECT_EQ(checked->gain(), c.gain) << c.what;
        EXPECT_EQ(checked->position(), c.position) << c.what;
        EXPECT_EQ(checked->panner()->balance(), c.balance) << c.what;
        // Gain changes made by a copy carry origin 1. Rows that copy no gain record nothing, and
        // neither does the copy onto itself, whose recorder sits on the unused target.
        for (const auto &call : gainCalls)
            EXPECT_EQ(call.second, 1) << c.what;
    }
}

TEST_F(BusSendTest, CopyOfAGroupAssignmentNeedsTheGroupFlag)
{
    auto source = makeSend(&groupBus, InputChannelType, 3);
    source->setEnabled(true);
    auto target = makeSend(&groupBus, InputChannelType, 4);
    target->copyFrom(source.get(), {true, false, true, true, true});
    EXPECT_FALSE(target->enabled());
    // The second and third flags are enough to copy the switch; an assignment needs neither the
    // first nor the gain flag.
    target->copyFrom(source.get(), {false, true, true, false, false});
    EXPECT_TRUE(target->enabled());
    target->copyFrom(nullptr, AllSendFlags);
    EXPECT_TRUE(target->enabled());
}

TEST_F(BusSendTest, WorkerWritesReachGuiReceiversQueued)
{
    auto send = makeSend(&auxBus, InputChannelType, 3);
    // Lives on the GUI thread and is the context of the connection, so signals emitted on the
    // worker are queued for this thread. That is also why gains and threads need no lock.
    QObject receiver;
    std::vector<float> gains;
    std::vector<QThread *> threads;
    QObject::connect(send.get(), &IChannelBusSend::gainChanged, &receiver, [&](float gain, float) {
        gains.push_back(gain);
        threads.push_back(QThread::currentThread());
    });

    std::atomic<bool> stop{false};
    std::atomic<int> badReads{0};
    QThreadPool pool;
    // The writes run twice from -100 to -1 and then end with -7, so the last delivered value shows
    // that the order was kept.
    pool.start([&] {
        for (int i = 0; i < 200; ++i)
            send->gainProperty.set(-100.0f + float(i % 100), false, Orvenna::Common::LoadedOrigin);
        send->gainProperty.set(-7.0f, false, Orvenna::Common::LoadedOrigin);
        stop = true;
    });
    // Reads overlap with the worker's writes, and no events are processed here, so queued signals
    // stay undelivered. A value outside -150 to 10 would mean a broken read.
    while (!stop) {
        const float read = send->gain();
        if (read < -150.0f || read > 10.0f)
            ++badReads;
    }
    // stop is set before the task has returned, so wait for its end before looking at the results.
    pool.waitForDone();
    EXPECT_TRUE(gains.empty()) << "nothing is delivered before the GUI loop runs";
    QCoreApplication::processEvents();
    ASSERT_FALSE(gains.empty());
    EXPECT_EQ(gains.back(), -7.0f);
    for (auto thread : threads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
    EXPECT_EQ(badReads.load(), 0);
}

TEST_F(BusSendTest, SendListUnderConcurrentAddsAndReads)
{
    ChannelBusSends sends;
    std::vector<std::unique_ptr<ChannelBusSend>> made;
    for (int i = 0; i < 200; ++i)
        made.push_back(makeSend(i % 2 ? &auxBus : &groupBus, InputChannelType, 3));

    std::atomic<bool> stop{false};
    QThreadPool pool;
    pool.start([&] {
        for (auto &send : made)
            sends.addSend(send.get());
        stop = true;
    });
    int lastCount = 0;
    bool shrank = false;
    // Reads the list while it grows. Sends are just added, so the count must not fall and no empty
    // slot may show. The lookup's result does not matter; it has to run alongside the adds.
    while (!stop) {
        const int count = sends.sendCount();
        shrank = shrank || count < lastCount;
        lastCount = count;
        for (auto send : sends.sends())
            EXPECT_NE(send, nullptr);
        sends.sendForBusChannel(9);
    }
    pool.waitForDone();
    EXPECT_FALSE(shrank);
    EXPECT_EQ(sends.sendCount(), 200);
}

TEST(ChannelBusSendsTest, ListsSendsAndGivesThemTheOwner)
{
    qRegisterMetaType<BusMode>();
    ConsoleState state(nullptr);
    Bus aux(0, AuxOrGroupBusKind);
    Bus master(24, MasterBusKind);
    TestBusChannel auxChannel(1, AuxBusMode, &aux);
    TestBusChannel masterChannel(25, MasterBusMode, &master);
    Panner p1(&state, 1, 0, 10, BusChannelType, 1);
    Panner p2(&state, 25, 0, 10, BusChannelType, 1);
    ChannelBusSend toAux(&state, {}, 0, BusChannelType, 10, &aux, &p1);
    ChannelBusSend toMaster(&state, {}, 0, BusChannelType, 10, &master, &p2);

    ChannelBusSends sends;
    sends.addSend(&toAux);
    sends.addSend(nullptr);
    EXPECT_EQ(sends.sendCount(), 1);

    TestBusChannel owner(10, GroupBusMode, nullptr);
    // The list keeps the owner and gives it to toMaster when that is added. A bus channel's send
    // to the master is not enabled without an owner, so enabled() below shows that it arrived.
    sends.setOwner(&owner);
    sends.addSend(&toMaster);

    toMaster.setEnabled(true);
    EXPECT_TRUE(toMaster.enabled()) << "a send added later gets the owner too";

    EXPECT_EQ(sends.sendAt(0), &toAux);
    EXPECT_EQ(sends.sendAt(1), &toMaster);
    EXPECT_EQ(sends.sendAt(2), nullptr);
    EXPECT_EQ(sends.sendAt(65535), nullptr);
    EXPECT_EQ(sends.sends(), (QVector<IChannelBusSend *>{&toAux, &toMaster}));
    // Looked up by channel number, 25 for bus 24. Number 0, which a bus without a channel reports,
    // finds nothing.
    EXPECT_EQ(sends.sendForBusChannel(25), &toMaster);
    EXPECT_EQ(sends.sendForBusChannel(1), &toAux);
    EXPECT_EQ(sends.sendForBusChannel(7), nullptr);
    EXPECT_EQ(sends.sendForBusChannel(0), nullptr);

    BusMember first(&toAux);
    BusMember second(&toMaster);
    sends.addMembership(&first);
    sends.addMembership(nullptr);
    sends.addMembership(&second);
    std::vector<IBusMember *> visited;
    sends.forEachMembership([&](IBusMember *member) { visited.push_back(member); });
    EXPECT_EQ(visited, (std::vector<IBusMember *>{&first, &second}));
    // An empty function is accepted even though there are members to visit.
    sends.forEachMembership({});
}

TEST(BusTest, WithoutAChannelAnswersNeutralValues)
{
    Bus bus(3, AuxOrGroupBusKind);
    EXPECT_EQ(bus.busNumber(), 3);
    EXPECT_EQ(bus.busChannelNumber(), 0);
    EXPECT_EQ(bus.busName(), QString());
    EXPECT_EQ(bus.busMode(), AuxBusMode);
    EXPECT_EQ(bus.busStereoMode(), Orvenna::Core::Mono);
    EXPECT_EQ(bus.busChannel(), nullptr);
    // With no channel to hold the values these requests have nowhere to go, and the mode still
    // reads aux afterwards.
    bus.setBusMode(GroupBusMode);
    bus.setBusSoloed(true);
    bus.resetMembers();
    EXPECT_EQ(bus.busMode(), AuxBusMode);
    Bus matrix(2, MatrixBusKind);
    EXPECT_EQ(matrix.busKind(), MatrixBusKind);
}

TEST(BusTest, ForwardsToItsChannel)
{
    qRegisterMetaType<BusMode>();
    Bus bus(3, AuxOrGroupBusKind);
    TestBusChannel channel(4, AuxBusMode, &bus);
    QSignalSpy mode(&bus, &IBus::modeChanged);
    // Goes from the bus to the channel and back: the channel stores the mode, and its signal fires
    // the bus's modeChanged, once in total.
    bus.setBusMode(GroupBusMode);
    EXPECT_EQ(bus.busMode(), GroupBusMode);
    ASSERT_EQ(mode.count(), 1);
    EXPECT_EQ(mode.at(0).at(0).value<BusMode>(), GroupBusMode);
    bus.setBusSoloed(true);
    EXPECT_TRUE(channel.soloed);
    EXPECT_EQ(bus.busChannel(), &channel);
    EXPECT_EQ(bus.busMembers(), static_cast<IBusMembers *>(&bus));
}

TEST(BusTest, MembersAreListedOnceAndResetAndPositionedInOrder)
{
    ConsoleState state(nullptr);
    Bus bus(0, AuxOrGroupBusKind);
    TestBusChannel channel(1, AuxBusMode, &bus);
    Panner p1(&state, 1, 0, 3, InputChannelType, 1);
    Panner p2(&state, 1, 0, 4, InputChannelType, 1);
    ChannelBusSend s1(&state, {}, 0, InputChannelType, 3, &bus, &p1);
    ChannelBusSend s2(&state, {}, 0, InputChannelType, 4, &bus, &p2);
    auto m1 = new BusMember(&s1);
    BusMember m2(&s2);
    bus.addMember(m1);
    bus.addMember(&m2);
    // Adding a member again or adding null leaves the list and its order as they are.
    bus.addMember(m1);
    bus.addMember(nullptr);
    EXPECT_EQ(bus.members(), (QVector<IBusMember *>{m1, &m2}));

    s1.setEnabled(true);
    s2.setGain(-3.0f);
    bus.setMembersPosition(PreMute);
    EXPECT_EQ(s1.position(), PreMute);
    EXPECT_EQ(s2.position(), PreMute);
    bus.resetMembers();
    EXPECT_FALSE(s1.enabled());
    EXPECT_EQ(s2.gain(), -150.0f);
    EXPECT_EQ(s2.position(), PostFade);

    // Deleting a member takes it off the list, so the reset at the end does not reach a dead
    // object.
    delete m1;
    EXPECT_EQ(bus.members(), (QVector<IBusMember *>{&m2}));
    bus.resetMembers();
}

TEST(BusMemberTest, ChannelMemberStandsForItsSend)
{
    ConsoleState state(nullptr);
    Bus bus(0, AuxOrGroupBusKind);
    TestBusChannel channel(1, AuxBusMode, &bus);
    Panner panner(&state, 1, 0, 3, InputChannelType, 1);
    ChannelBusSend send(&state, {}, 0, InputChannelType, 3, &bus, &panner);
    BusMember member(&send);

    member.setEnabled(true);
    member.setGain(20.0f);
    member.setPosition(PreFade);
    EXPECT_TRUE(send.enabled());
    EXPECT_EQ(member.gain(), 10.0f);
    EXPECT_TRUE(member.enabled());
    EXPECT_EQ(member.position(), PreFade);
    EXPECT_FALSE(member.sendsToGroupOrMaster());
    channel.setLinkedBusMode(GroupBusMode);
    EXPECT_TRUE(member.sendsToGroupOrMaster());

    EXPECT_EQ(member.memberName(), QString());
    QSignalSpy name(&member, &IBusMember::memberNameChanged);
    QString channelName = QStringLiteral("Kick");
    // The name is given as a function that is asked again on each read, so the later Snare shows
    // without a second call. Setting it announces the result of that moment.
    member.setMemberName([&] { return channelName; });
    ASSERT_EQ(name.count(), 1);
    EXPECT_EQ(name.at(0).at(0).toString(), QStringLiteral("Kick"));
    channelName = QStringLiteral("Snare");
    EXPECT_EQ(member.memberName(), QStringLiteral("Snare"));

    // A member without a send ignores a gain write and a reset, and reads as off.
    BusMember empty(nullptr);
    empty.setGain(1.0f);
    empty.resetSend();
    EXPECT_FALSE(empty.enabled());
}

TEST(BusMemberTest, MatrixMemberIgnoresGainAndPositionAndIsAlwaysPreFade)
{
    ConsoleState state(nullptr);
    FakeMatrixSend send(&state, 3);
    MatrixBusMember member(&send);

    // Dropped before it reaches the send: the counter stays 0 and the send's own -20 is read back.
    member.setGain(5.0f);
    EXPECT_EQ(send.gainSets, 0);
    EXPECT_EQ(member.gain(), -20.0f);

    const ChannelBusSendPosition positions[] = {PostFade, PreFade, PreMute};
    for (auto position : positions) {
        member.setPosition(position);
        EXPECT_EQ(member.position(), PreFade);
    }
    EXPECT_FALSE(member.sendsToGroupOrMaster());

    EXPECT_TRUE(member.enabled());
    // A reset switches the matrix send off. Together with the setEnabled that follows, the send
    // sees two writes.
    member.resetSend();
    EXPECT_FALSE(send.enabled());
    member.setEnabled(true);
    EXPECT_TRUE(member.enabled());
    EXPECT_EQ(send.enabledSets, 2);

    QSignalSpy name(&member, &IBusMember::memberNameChanged);
    member.setMemberName([] { return QStringLiteral("Matrix 1"); });
    EXPECT_EQ(member.memberName(), QStringLiteral("Matrix 1"));
    EXPECT_EQ(name.count(), 1);
}

} // namespace

#include "BusSendTest.moc"
