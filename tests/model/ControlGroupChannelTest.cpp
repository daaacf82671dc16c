/*
 * Exercises a control group channel: how it passes fader and mute on to its members, keeps their
 * order, numbers the spilled ones, and stores and reloads the list. Strips join and leave through
 * their own calls, and the group reports the change through signals whose order several tests pin
 * down. A stored list comes back in two steps: loadMembers parses the bytes and holds the entries,
 * then resolveMembers turns them into channels by asking a resolver, here a map that the fixture
 * fills with strips. The fixture's group and strips share one ConsoleState.
 */
#include "tests/model/TestChannelKinds.h"
#include "tests/support/RecordingObservers.h"

#include "model/ConsoleState.h"
#include "model/channels/ControlGroupChannel.h"
#include "model/channels/IControlGroupChannelMemberResolver.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace OrvennaCore;
using namespace TestKinds;
using Orvenna::Common::ValueChangeOrigin;
using Orvenna::Core::ChannelCopyProperties;
using Orvenna::Core::ControlGroupChannel;
using Orvenna::Core::IControlGroupMember;
using ::testing::ElementsAre;

// What spillIndexAt gives for a member outside the spill selection. Spilled members are numbered
// from 0 without gaps, in member order.
constexpr std::uint8_t NotSpilled = Orvenna::Core::ICopyableControlGroupChannel::NotSpilled;

// The session answers inputs, buses, the master and matrices only.
class FakeSession : public Orvenna::Core::IControlGroupChannelMemberResolver
{
public:
    // Keeps a plain pointer and does not own the channel. A second channel with the same type and
    // number replaces the first.
    void add(IChannel *channel)
    {
        m_channels[{channel->memberChannelType(), channel->channelNumber()}] = channel;
    }

    IControlGroupMember *resolveMember(ChannelType type, ushort number) const override
    {
        // Refused by type before the lookup, so a stored entry of either type resolves to nothing
        // even if such a channel had been added.
        if (type == ControlGroupChannelType || type == SoloChannelType)
            return nullptr;
        const auto found = m_channels.find({type, number});
        return found == m_channels.end() ? nullptr : found->second;
    }

private:
    std::map<std::pair<int, int>, IChannel *> m_channels;
};

// Takes ints so that the stored records below can be written as plain numbers; each value becomes
// one byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

class ControlGroupChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy can only record arguments whose types the meta-object system knows, and the
        // tests read these enums back out of the spies.
        qRegisterMetaType<ChannelType>();
        qRegisterMetaType<ControlGroupControlMode>();
        qRegisterMetaType<GangingMode>();
    }

    // A member strip with its defaults applied; later defaults are not initial ones.
    TestStrip &strip(ChannelType type, ushort number)
    {
        // Each strip sits behind its own pointer, so the references handed out here stay valid
        // when the vector grows with later calls.
        strips.push_back(std::make_unique<TestStrip>(&state, type, number, factory));
        TestStrip &made = *strips.back();
        made.setDefaults();
        session.add(&made);
        return made;
    }

    // Lists the spill index of each member in member order, so one comparison checks both who is
    // spilled and how they are numbered.
    std::vector<std::uint8_t> spillIndices(const ControlGroupChannel &group) const
    {
        std::vector<std::uint8_t> indices;
        for (int i = 0; i < group.memberCount(); ++i)
            indices.push_back(group.spillIndexAt(i));
        return indices;
    }

    // Declared first because the factory, strips and group below are built around it; members are
    // destroyed in reverse order, so it also outlives the strips and the group.
    ConsoleState state{nullptr};
    std::shared_ptr<FakeGangControllerFactory> factory = std::make_shared<FakeGangControllerFactory>();
    FakeSession session;
    std::vector<std::unique_ptr<TestStrip>> strips;
    ControlGroupChannel group{&state, 2, nullptr};
};

// ---- fixed values and the member side ----

TEST_F(ControlGroupChannelTest, DefaultsOfAGroup)
{
    state.applySessionDefaults();
    // Channel numbers count from zero while the default name counts from one, so number 2 is
    // called "CG 3".
    EXPECT_EQ(group.name(), "CG 3");
    EXPECT_FLOAT_EQ(group.faderGain(), 0.0f);
    EXPECT_EQ(group.stereoMode(), Orvenna::Core::Mono);
    EXPECT_EQ(group.controlMode(), ControlGroup);
    EXPECT_EQ(group.channelType(), ControlGroupChannelType);
    EXPECT_EQ(group.memberChannelType(), ControlGroupChannelType);
    EXPECT_EQ(group.dataScope(), PerSnapshot);
    EXPECT_TRUE(group.copyProperties().faderGain);
    group.setControlMode(MuteGroup);
    // A mute group's fader is held at zero, so the fader drops out of what is copied while the
    // members stay in.
    EXPECT_FALSE(group.copyProperties().faderGain);
    EXPECT_TRUE(group.copyProperties().controlGroupMembers.any());
}

TEST_F(ControlGroupChannelTest, MemberFollowsTheGroupFaderAndMute)
{
    state.applySessionDefaults();
    TestStrip &input7 = strip(InputChannelType, 7);
    input7.setFaderGain(-12.0f);
    // Set before the strip joins, to show that a new member takes over the gain the group already
    // has: -12 + 4 = -8.
    group.setFaderGain(4.0f);

    input7.joinControlGroup(&group);
    EXPECT_FLOAT_EQ(input7.controlGroupGain(), 4.0f);
    EXPECT_FLOAT_EQ(input7.totalGain(), -8.0f);
    EXPECT_EQ(group.memberCount(), 1);
    EXPECT_EQ(group.memberAt(0), &input7);

    QSignalSpy groupGain(&input7, &IChannel::controlGroupGainChanged);
    QSignalSpy total(&input7, &IChannel::totalGainChanged);
    // The member's own fader stays at -12, so its total moves to -12 - 2 = -14. One group move
    // gives one signal for each of the two gains.
    group.setFaderGain(-2.0f);
    ASSERT_EQ(groupGain.count(), 1);
    EXPECT_FLOAT_EQ(groupGain.at(0).at(0).toFloat(), -2.0f);
    ASSERT_EQ(total.count(), 1);
    EXPECT_FLOAT_EQ(total.at(0).at(0).toFloat(), -14.0f);

    QSignalSpy totalMute(&input7, &IChannel::totalMuteEnabledChanged);
    group.setMuted(true);
    EXPECT_TRUE(input7.totalMuteEnabled());
    // The group's mute reaches only the total; the member's own mute stays off, so lifting the
    // group mute restores the member.
    EXPECT_FALSE(input7.muted());
    // Only a lower bound: the test does not fix how often the total mute is announced.
    EXPECT_GE(totalMute.count(), 1);

    group.setMuted(false);
    EXPECT_FALSE(input7.totalMuteEnabled());
}

// ---- adding and removing members ----

TEST_F(ControlGroupChannelTest, TenMembersAreSpilledAndTheEleventhIsNot)
{
    std::vector<IControlGroupMember *> spilled;
    QObject::connect(&group, &IControlGroupChannel::spillSelectionAdded,
                     [&](IControlGroupMember *member) { spilled.push_back(member); });
    QSignalSpy added(&group, &IControlGroupChannel::controlGroupMemberAdded);
    QSignalSpy data(&group, &IControlGroupChannel::controlGroupMemberDataChanged);

    for (ushort number = 1; number <= 11; ++number)
        strip(InputChannelType, number).joinControlGroup(&group);

    EXPECT_EQ(group.memberCount(), 11);
    // A joining member is spilled while fewer than ten are. The eleventh still becomes a member
    // and is announced as one, but gets no spill index and no spillSelectionAdded.
    EXPECT_THAT(spillIndices(group), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, NotSpilled));
    EXPECT_EQ(spilled.size(), 10u);
    EXPECT_EQ(std::find(spilled.begin(), spilled.end(), strips.back().get()), spilled.end());
    ASSERT_EQ(added.count(), 11);
    EXPECT_EQ(added.at(10).at(0).value<ChannelType>(), InputChannelType);
    EXPECT_EQ(added.at(10).at(1).value<ushort>(), 11);
    EXPECT_EQ(data.count(), 11);
}

TEST_F(ControlGroupChannelTest, NullSelfAndRepeatedMembersAreIgnored)
{
    TestStrip &input5 = strip(InputChannelType, 5);
    input5.joinControlGroup(&group);
    // Another object for the same channel counts as the same member.
    TestStrip twin(&state, InputChannelType, 5, factory);

    QSignalSpy added(&group, &IControlGroupChannel::controlGroupMemberAdded);
    QSignalSpy data(&group, &IControlGroupChannel::controlGroupMemberDataChanged);
    group.addMember(nullptr);
    group.addMember(&input5);
    group.addMember(&twin);
    // A group cannot become a member of itself.
    group.addMember(&group);
    group.removeMember(nullptr);
    group.addToSpillSelection(nullptr);
    group.removeFromSpillSelection(nullptr);
    // Bus 5 was never added. It shares its number with the member input 5, so the type has to
    // count as well in telling members apart.
    group.removeFromSpillSelection(&strip(BusChannelType, 5));

    EXPECT_EQ(group.memberCount(), 1);
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(data.count(), 0);
}

TEST_F(ControlGroupChannelTest, RemovingAMemberSignalsAndCompactsTheSpillIndices)
{
    for (ushort number = 1; number <= 10; ++number)
        strip(InputChannelType, number).joinControlGroup(&group);

    std::vector<std::string> order;
    QObject::connect(&group, &IControlGroupChannel::spillSelectionRemoved, [&](ChannelType, ushort number) {
        order.push_back("spill removed " + std::to_string(number));
    });
    QObject::connect(
        &group, &IControlGroupChannel::controlGroupMemberRemoved,
        [&](ChannelType, ushort number) { order.push_back("removed " + std::to_string(number)); });
    QObject::connect(&group, &IControlGroupChannel::controlGroupMemberDataChanged,
                     [&] { order.push_back("data"); });

    // Index 2 holds input 3, as the numbers start at 1. Its spill index 2 is freed and the indices
    // 3 to 9 each move down by one, leaving 0 to 8.
    strips[2]->leaveControlGroup(&group);
    // The member leaves the spill selection before it leaves the group, and the general data
    // signal comes once, after both.
    EXPECT_THAT(order, ElementsAre("spill removed 3", "removed 3", "data"));
    EXPECT_THAT(spillIndices(group), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_FALSE(strips[2]->inControlGroup());

    // Leaving made room for a tenth spilled member, so the new strip is spilled at once and takes
    // index 9.
    strip(InputChannelType, 11).joinControlGroup(&group);
    EXPECT_THAT(spillIndices(group), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

// ---- spill selection and order ----

TEST_F(ControlGroupChannelTest, SpillSelectionFollowsTheMemberOrder)
{
    TestStrip &a = strip(InputChannelType, 1);
    TestStrip &b = strip(InputChannelType, 2);
    TestStrip &c = strip(InputChannelType, 3);
    for (TestStrip *member : {&a, &b, &c})
        member->joinControlGroup(&group);
    // With a and b taken out, c is the only spilled member left and drops from index 2 to 0.
    group.removeFromSpillSelection(&a);
    group.removeFromSpillSelection(&b);
    EXPECT_THAT(spillIndices(group), ElementsAre(NotSpilled, NotSpilled, 0));

    QSignalSpy moved(&group, &IControlGroupChannel::spillMemberMoved);
    group.addToSpillSelection(&a);
    // a takes index 1, then the renumbering puts it before c.
    EXPECT_THAT(spillIndices(group), ElementsAre(0, NotSpilled, 1));
    ASSERT_EQ(moved.count(), 1);
    // The signal gives spill indices, not member positions: a went from 1 to 0.
    EXPECT_EQ(moved.at(0).at(0).toInt(), 1);
    EXPECT_EQ(moved.at(0).at(1).toInt(), 0);

    QSignalSpy data(&group, &IControlGroupChannel::controlGroupMemberDataChanged);
    // Adding a member that is already spilled, or removing one that is not, must not announce a
    // data change.
    group.addToSpillSelection(&a);
    group.removeFromSpillSelection(&b);
    EXPECT_EQ(data.count(), 0);
}

TEST_F(ControlGroupChannelTest, MovingASpilledMemberToTheFrontRenumbers)
{
    TestStrip &a = strip(InputChannelType, 1);
    TestStrip &b = strip(InputChannelType, 2);
    TestStrip &c = strip(InputChannelType, 3);
    TestStrip &d = strip(InputChannelType, 4);
    for (TestStrip *member : {&a, &b, &c, &d})
        member->joinControlGroup(&group);
    // Leaves a gap in the selection, so that member positions and spill indices differ: d is at
    // position 3 but has spill index 2.
    group.removeFromSpillSelection(&c);
    EXPECT_THAT(spillIndices(group), ElementsAre(0, 1, NotSpilled, 2));

    std::vector<std::string> order;
    QObject::connect(&group, &IControlGroupChannel::memberMoved, [&](int from, int to) {
        order.push_back("moved " + std::to_string(from) + ">" + std::to_string(to));
    });
    QObject::connect(&group, &IControlGroupChannel::spillMemberMoved, [&](int from, int to) {
        order.push_back("spill " + std::to_string(from) + ">" + std::to_string(to));
    });
    QObject::connect(&group, &IControlGroupChannel::controlGroupMemberDataChanged,
                     [&] { order.push_back("data"); });

    // The member order becomes d, a, b, c. The spilled ones are numbered anew along it, which
    // takes d from spill index 2 to 0 and pushes a and b up by one.
    group.moveMember(3, 0);
    EXPECT_EQ(group.memberAt(0), &d);
    EXPECT_EQ(group.memberAt(1), &a);
    EXPECT_EQ(group.memberAt(3), &c);
    EXPECT_THAT(spillIndices(group), ElementsAre(0, 1, 2, NotSpilled));
    // The two moves carry different indices for the same member: 3 is its place among all members,
    // 2 its place among the spilled ones. The data signal closes the operation.
    EXPECT_THAT(order, ElementsAre("moved 3>0", "spill 2>0", "data"));

    // The target is the position the member ends up at, counted after it was taken out: d, a, b, c
    // becomes a, b, d, c.
    group.moveMember(0, 2);
    EXPECT_EQ(group.memberAt(2), &d);
    EXPECT_EQ(group.memberAt(0), &a);
}

TEST_F(ControlGroupChannelTest, MoveWithBadIndicesDoesNothing)
{
    for (ushort number = 1; number <= 3; ++number)
        strip(InputChannelType, number).joinControlGroup(&group);
    QSignalSpy moved(&group, &IControlGroupChannel::memberMoved);
    QSignalSpy data(&group, &IControlGroupChannel::controlGroupMemberDataChanged);
    // With three members the valid positions are 0 to 2. A target equal to the count is refused
    // too and does not mean "append", and a move onto itself is no move.
    for (const auto &[from, to] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {1, 1}})
        group.moveMember(from, to);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(data.count(), 0);
    EXPECT_EQ(group.memberAt(0), strips[0].get());
}

// ---- stored member list ----

TEST_F(ControlGroupChannelTest, SerializedMembersAreFourBytesEach)
{
    struct Case
    {
        ChannelType firstType;
        ushort firstNumber;
        ChannelType secondType;
        ushort secondNumber;
        QByteArray expected;
    };
    const Case cases[] = {
        {InputChannelType, 12, MasterChannelType, 25, bytes({0x0C, 0, 0, 1, 0x19, 0, 3, 0})},
        {InputChannelType, 5, BusChannelType, 2, bytes({5, 0, 0, 1, 2, 0, 1, 0})},
        {MatrixChannelType, 0x0102, InputChannelType, 60, bytes({2, 1, 4, 1, 60, 0, 0, 0})},
    };
    for (const Case &c : cases) {
        ControlGroupChannel cg(&state, 0, nullptr);
        TestStrip &first = strip(c.firstType, c.firstNumber);
        TestStrip &second = strip(c.secondType, c.secondNumber);
        first.joinControlGroup(&cg);
        second.joinControlGroup(&cg);
        cg.removeFromSpillSelection(&second);
        // Compared as hex so that a mismatch prints readable bytes.
        EXPECT_EQ(cg.serializeMembers().toHex(), c.expected.toHex());
        // The strips live until the fixture ends but this group only for one pass of the loop, so
        // they leave it before it goes out of scope.
        first.leaveControlGroup(&cg);
        second.leaveControlGroup(&cg);
        EXPECT_TRUE(cg.serializeMembers().isEmpty());
    }
    // The key is the same record read as one little-endian number: spill flag in the top byte,
    // type in the next, channel number in the low 16 bits.
    EXPECT_EQ(ControlGroupChannel::memberKey(12, InputChannelType, true), 0x0100000Cu);
    EXPECT_EQ(ControlGroupChannel::memberKey(25, MasterChannelType, false), 0x00030019u);
}

TEST_F(ControlGroupChannelTest, LoadedMembersResolveThroughTheSession)
{
    TestStrip &input12 = strip(InputChannelType, 12);
    TestStrip &master = strip(MasterChannelType, 25);
    TestStrip &bus3 = strip(BusChannelType, 3);
    // Joined beforehand and absent from the stored list, so it shows that resolving replaces the
    // members instead of adding to them.
    bus3.joinControlGroup(&group);

    std::vector<std::string> order;
    QObject::connect(&group, &IControlGroupChannel::controlGroupMembersChanged,
                     [&] { order.push_back("members"); });
    QObject::connect(&group, &IControlGroupChannel::controlGroupMemberDataChanged,
                     [&] { order.push_back("data"); });
    QSignalSpy added(&group, &IControlGroupChannel::controlGroupMemberAdded);

    // The stored order puts the master before input 12, and the members must keep that order even
    // though the strips were made the other way round.
    group.loadMembers(bytes({0x19, 0, 3, 0, 0x0C, 0, 0, 1}));
    group.resolveMembers(&session);

    EXPECT_EQ(group.memberAt(0), &master);
    EXPECT_EQ(group.memberAt(1), &input12);
    EXPECT_THAT(spillIndices(group), ElementsAre(NotSpilled, 0));
    EXPECT_TRUE(master.inControlGroup());
    EXPECT_FALSE(bus3.inControlGroup());
    // A reload is announced as a whole, with one data signal and then one for the members, not
    // member by member.
    EXPECT_EQ(added.count(), 0);
    EXPECT_THAT(order, ElementsAre("data", "members"));
    EXPECT_EQ(group.serializeMembers().toHex(), bytes({0x19, 0, 3, 0, 0x0C, 0, 0, 1}).toHex());

    // Shows that resolving also ties the strip to the group: it follows the fader just like one
    // that joined by itself.
    group.setFaderGain(-6.0f);
    EXPECT_FLOAT_EQ(master.controlGroupGain(), -6.0f);

    // Resolving again changes nothing.
    group.resolveMembers(&session);
    EXPECT_EQ(group.memberCount(), 2);
    // Without a resolver the members stay as they are.
    group.resolveMembers(nullptr);
    EXPECT_EQ(group.memberCount(), 2);
}

TEST_F(ControlGroupChannelTest, StoredListsAreReadInWholeRecordsAndUnresolvedEntriesDropped)
{
    strip(InputChannelType, 1);
    strip(InputChannelType, 2);
    strip(BusChannelType, 4);
    struct Case
    {
        const char *what;
        QByteArray stored;
        int members;
    };
    const Case cases[] = {
        {"six bytes", bytes({1, 0, 0, 1, 2, 0}), 1},
        {"control group and solo", bytes({0, 0, 2, 0, 1, 0, 5, 0}), 0},
        {"duplicate", bytes({1, 0, 0, 1, 1, 0, 0, 0}), 1},
        {"unknown channel", bytes({9, 0, 0, 0, 4, 0, 1, 1}), 1},
        {"empty", QByteArray(), 0},
    };
    for (const Case &c : cases) {
        ControlGroupChannel cg(&state, 0, nullptr);
        cg.loadMembers(c.stored);
        cg.resolveMembers(&session);
        EXPECT_EQ(cg.memberCount(), c.members) << c.what;
        for (int i = 0; i < cg.memberCount(); ++i)
            cg.memberAt(i)->leaveControlGroup(&cg);
    }
}

TEST_F(ControlGroupChannelTest, AParseFailureIsLoggedAndKeepsWhatWasRead)
{
    strip(InputChannelType, 1);
    strip(InputChannelType, 2);
    // Static because a Qt message handler is a plain function pointer: the lambda cannot capture,
    // but it can reach a static. It is cleared first as it would keep its content if the test ran
    // again in the same process.
    static std::vector<std::string> warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                warnings.push_back(text.toStdString());
        });
    // The second record names channel type 9.
    group.loadMembers(bytes({1, 0, 0, 1, 7, 0, 9, 0, 2, 0, 0, 0}));
    // Put back right after the load, since the handler applies to the whole process and would
    // otherwise swallow the messages of later code.
    qInstallMessageHandler(previous);

    EXPECT_THAT(warnings, ElementsAre("Failure in control group member load"));
    group.resolveMembers(&session);
    // Input 1 came before the bad record and is kept. Input 2 came after it and is missing
    // although its strip exists, so reading stops at the failure.
    ASSERT_EQ(group.memberCount(), 1);
    EXPECT_EQ(group.memberAt(0)->channelNumber(), 1);
}

// ---- mute-group mode ----

TEST_F(ControlGroupChannelTest, MuteGroupHoldsTheFaderAtZero)
{
    state.applySessionDefaults();
    TestStrip &input1 = strip(InputChannelType, 1);
    input1.setFaderGain(-10.0f);
    input1.joinControlGroup(&group);
    group.setFaderGain(-20.0f);

    std::vector<std::string> order;
    QObject::connect(&group, &IChannel::faderGainChanged,
                     [&](float gain, float) { order.push_back("fader " + std::to_string(int(gain))); });
    QObject::connect(&group, &IControlGroupChannel::controlModeChanged, [&](ControlGroupControlMode mode) {
        order.push_back("mode " + std::to_string(int(mode)));
    });
    group.setControlMode(MuteGroup);
    // The fader goes to zero before the mode is announced, so a listener of the mode signal
    // already finds the held value.
    EXPECT_THAT(order, ElementsAre("fader 0", "mode 1"));
    EXPECT_EQ(group.controlMode(), MuteGroup);
    // The group no longer adds its -20, so only the strip's own -10 is left.
    EXPECT_FLOAT_EQ(input1.totalGain(), -10.0f);

    std::vector<ChangeRecorder<float>::Call> calls;
    group.faderGainProperty.addObserver(new ChangeRecorder<float>(calls));
    QSignalSpy total(&group, &IChannel::totalGainChanged);
    group.setFaderGain(6.0f);
    EXPECT_FLOAT_EQ(group.faderGain(), 0.0f);
    // The refused move still reaches the property's observers, with the held value 0 and a change
    // of 0, so whoever asked for 6 learns that the fader did not move. Neither the group's nor the
    // member's total is touched.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0].value, 0.0f);
    EXPECT_FLOAT_EQ(calls[0].change, 0.0f);
    EXPECT_EQ(calls[0].origin, 2);
    EXPECT_EQ(total.count(), 0);
    EXPECT_FLOAT_EQ(input1.totalGain(), -10.0f);

    // An equal request is not a move.
    group.setFaderGain(0.0f);
    EXPECT_EQ(calls.size(), 1u);

    order.clear();
    group.setControlMode(MuteGroup);
    // Setting the current mode again and setting a value outside the enum are both ignored without
    // a signal.
    group.setControlMode(ControlGroupControlMode(7));
    EXPECT_TRUE(order.empty());

    group.setControlMode(ControlGroup);
    EXPECT_THAT(order, ElementsAre("mode 0"));
    // Leaving the mode does not bring back the earlier -20; the fader stays at zero until it is
    // moved again.
    EXPECT_FLOAT_EQ(group.faderGain(), 0.0f);
    group.setFaderGain(-3.0f);
    EXPECT_FLOAT_EQ(group.faderGain(), -3.0f);
}

// ---- copy and defaults ----

TEST_F(ControlGroupChannelTest, CopyTakesTheSourceMembersAndSpillSelection)
{
    state.applySessionDefaults();
    ControlGroupChannel source(&state, 5, nullptr);
    source.setDefaults();
    TestStrip &a = strip(InputChannelType, 1);
    TestStrip &b = strip(InputChannelType, 2);
    TestStrip &c = strip(InputChannelType, 3);
    a.joinControlGroup(&source);
    b.joinControlGroup(&source);
    // Gives the copy a selection that differs from what a fresh join would produce, so the test
    // can tell a copied selection from a new one.
    source.removeFromSpillSelection(&a);
    source.setFaderGain(-7.0f);
    source.setName("Drums");
    // A member the source does not have; the copy has to take it out.
    c.joinControlGroup(&group);

    group.copyFrom(&source, ChannelCopyProperties::forControlGroupChannel(0), nullptr);

    ASSERT_EQ(group.memberCount(), 2);
    EXPECT_EQ(group.memberAt(0), &a);
    EXPECT_EQ(group.memberAt(1), &b);
    EXPECT_THAT(spillIndices(group), ElementsAre(NotSpilled, 0));
    EXPECT_FALSE(c.inControlGroup());
    EXPECT_FLOAT_EQ(group.faderGain(), -7.0f);
    EXPECT_EQ(group.name(), "Drums");
    // The copy adds a to this group without taking it out of the source. It now follows two groups
    // at -7 each, and their gains add up to -14.
    EXPECT_FLOAT_EQ(a.controlGroupGain(), -14.0f);
    EXPECT_EQ(source.memberCount(), 2);

    QSignalSpy data(&group, &IControlGroupChannel::controlGroupMemberDataChanged);
    // Copying a group onto itself returns without effect; emptying the target first would lose the
    // list.
    group.copyFrom(&group, ChannelCopyProperties::forControlGroupChannel(0), nullptr);
    EXPECT_EQ(data.count(), 0);

    // The source is local to this test while the strips belong to the fixture, so they leave
    // before it is destroyed.
    a.leaveControlGroup(&source);
    b.leaveControlGroup(&source);
}

TEST_F(ControlGroupChannelTest, DefaultsEmptyTheGroup)
{
    state.applySessionDefaults();
    TestStrip &a = strip(InputChannelType, 1);
    TestStrip &b = strip(BusChannelType, 1);
    a.joinControlGroup(&group);
    b.joinControlGroup(&group);
    group.setFaderGain(-20.0f);
    group.setControlMode(MuteGroup);
    group.setName("Vocals");
    // Held but not yet resolved. Input 1 is known to the session, so this entry would bring it
    // back later if the defaults kept it.
    group.loadMembers(bytes({1, 0, 0, 1}));

    QSignalSpy mode(&group, &IControlGroupChannel::controlModeChanged);
    QSignalSpy removed(&group, &IControlGroupChannel::controlGroupMemberRemoved);
    group.setDefaults();

    EXPECT_EQ(group.memberCount(), 0);
    EXPECT_FALSE(a.inControlGroup());
    EXPECT_FALSE(b.inControlGroup());
    EXPECT_EQ(group.controlMode(), ControlGroup);
    // Going back from mute group is announced exactly once.
    ASSERT_EQ(mode.count(), 1);
    EXPECT_EQ(mode.at(0).at(0).value<ControlGroupControlMode>(), ControlGroup);
    EXPECT_EQ(group.name(), "CG 3");
    EXPECT_FLOAT_EQ(group.faderGain(), 0.0f);
    // The pending entries went too.
    group.resolveMembers(&session);
    EXPECT_EQ(group.memberCount(), 0);
}

// ---- threads ----

// A recall loads the members on a pool thread while the user interface reads them.
TEST_F(ControlGroupChannelTest, RecallOnAPoolThreadWhileTheListIsRead)
{
    // All strips are made before the pool thread starts, because resolving reads the session's
    // map, which must not change meanwhile.
    for (ushort number = 1; number <= 12; ++number)
        strip(InputChannelType, number);
    const QByteArray some = bytes({1, 0, 0, 1, 2, 0, 0, 1, 3, 0, 0, 0});
    const QByteArray more = bytes({4, 0, 0, 1, 5, 0, 0, 0, 6, 0, 0, 1, 7, 0, 0, 1});
    std::atomic<bool> done{false};
    QThreadPool pool;
    pool.start([&] {
        for (int i = 0; i < 200; ++i) {
            // The lists have four and three members in turn. Pass 199 is odd, so the last one
            // loaded is the shorter.
            group.loadMembers(i % 2 ? some : more);
            group.resolveMembers(&session);
        }
        done.store(true);
    });
    int reads = 0;
    while (!done.load()) {
        const auto list = group.memberList();
        const QByteArray stored = group.serializeMembers();
        // The bytes must always form whole records, whatever moment of a recall the read falls
        // into.
        EXPECT_EQ(stored.size() % 4, 0);
        // The longer list has four members, so a higher count would mean that two lists were seen
        // mixed.
        EXPECT_LE(list.size(), 4u);
        // The result does not matter, only that the call copes with a changing list. Index 4 is
        // past the end of both lists and 3 past the end of the shorter.
        group.spillIndexAt(reads % 5);
        ++reads;
    }
    // The checks below need the task to be over, and the task uses locals of this test by
    // reference.
    pool.waitForDone();
    // The last load was the short list.
    EXPECT_EQ(group.memberCount(), 3);
    // Counts down because each leaving member shortens the list; counting up would skip every
    // second one.
    for (int i = group.memberCount() - 1; i >= 0; --i)
        group.memberAt(i)->leaveControlGroup(&group);
}

} // namespace
