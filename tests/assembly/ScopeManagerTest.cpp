/*
 * Exercises ScopeManager, which answers whether a recall may change a channel, block, socket or
 * other object. The fixture hands it two in-memory repositories, one for channel records and one
 * for object records, and the tests edit those records and ask again. A record is addressed by
 * scope (own or kind-wide), kind and number. The two sorts of record have opposite senses: a true
 * load flag in a channel record lets data in, while an enabled object record keeps the object out.
 * Bus channels must be registered before the manager can tell group busses from aux busses.
 */
#include "assembly/scopes/ScopeManager.h"

#include "tests/support/RealSockets.h"
#include "tests/support/ScopeTestDoubles.h"

#include "model/blocks/DynamicsProcessor.h"
#include "model/blocks/GraphicEqualiser.h"
#include "model/blocks/GraphicEqualiserBand.h"
#include "model/blocks/Insert.h"
#include "model/blocks/MatrixBusSend.h"
#include "model/blocks/MatrixInput.h"
#include "model/blocks/Panner.h"
#include "model/blocks/Passband.h"
#include "model/channels/Channel.h"
#include "model/channels/GangableChannel.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/effects/Effect.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include "model/channels/ControlGroupChannel.h"

#include <atomic>
#include <functional>
#include <iterator>
#include <memory>

using namespace OrvennaCore;

namespace {

// First part of a record's address: 0 selects the record of a single channel or object, 1 the one
// shared by its whole kind.
constexpr int OwnScope = 0;
constexpr int KindScope = 1;

// Adds nothing to IBusChannel except its inherited constructors; it serves as the template
// argument for the channel class below.
class BusFace : public IBusChannel
{
public:
    using IBusChannel::IBusChannel;
};

// A bus strip without blocks: type, number and bus mode are all the scope manager reads.
class TestBusChannel : public GangableChannel<BusFace>
{
public:
    // The number fills two of the base's parameters, and the collaborators are all null, so a test
    // may use only those parts of the channel that work without them.
    TestBusChannel(ChannelType type, ushort number, BusMode mode)
        : GangableChannel<BusFace>(nullptr, number, number, nullptr, 3, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
          m_type(type)
    {
        // A virtual call in a constructor runs this class's own version, which is the one wanted
        // here: it stores the mode where busMode() reads it.
        setBusMode(mode);
    }

    // Taking the type from the constructor lets the same class stand for a bus, a master or a
    // matrix channel.
    ChannelType channelType() const override { return m_type; }
    ChannelType memberChannelType() const override { return m_type; }
    Orvenna::Core::ChannelCopyProperties copyProperties() const override
    {
        return Orvenna::Core::ChannelCopyProperties::forBusChannel(busMode());
    }
    // Bus numbers start at 0, so channel 11 is bus 10. For a channel numbered 0 the result wraps
    // to 65535, because the return type is unsigned.
    ushort busNumber() const override { return channelNumber() - 1; }
    void setBusMode(BusMode mode) override { busModeProperty.set(mode, false, 0); }
    BusMode busMode() const override { return busModeProperty.value(); }
    IBusMembers *busMembers() const override { return nullptr; }
    void resetMembers() override {}
    void setMembersPosition(ChannelBusSendPosition) override {}
    quint16 linkedChannelNumber() const override { return channelNumber(); }
    QString linkedChannelName() const override { return name(); }
    BusMode linkedBusMode() const override { return busMode(); }
    void setLinkedBusMode(BusMode mode) override { setBusMode(mode); }
    Orvenna::Core::ChannelMode linkedStereoMode() const override { return stereoMode(); }
    void setLinkedSoloed(bool) override {}
    // The callback is never called and the returned connection is invalid, so nobody learns of a
    // mode change through this method. Tests that switch the mode of a registered channel
    // therefore depend on busMode() being read when the question is asked.
    QMetaObject::Connection connectBusModeChanged(QObject *, std::function<void(BusMode)>) override
    {
        return {};
    }

private:
    ChannelType m_type;
};

// The number appears in the path and as the equaliser's own number, and the latter is what its
// record is found by: makeEqualiser(3, ...) goes with object record 3. With a null parent the
// caller has to delete the result.
GraphicEqualiser *makeEqualiser(int number, QObject *parent)
{
    return new GraphicEqualiser(nullptr, QStringLiteral("/graphiceq/%1").arg(number), number, {}, nullptr,
                                nullptr, nullptr, nullptr, nullptr, parent);
}

// A real sender whose owner's answers the test sets: an internal one decides by its owner instead of
// running the check.
class FakeSender : public SenderSocket
{
public:
    using SenderSocket::SenderSocket;
    // With ownerDecides set, check is not run at all, so nothing it would read can influence the
    // answer. Otherwise the real socket's rule applies.
    bool decideInScope(const std::function<bool()> &check) const override
    {
        ++decisions;
        return ownerDecides ? ownerAnswer : SenderSocket::decideInScope(check);
    }
    // Gives the same answer for any argument. The receiver test clears it to make the routed
    // sender refuse.
    bool isRecallAllowed(quint64) const override { return acceptsReceivers; }

    bool ownerDecides = false;
    bool ownerAnswer = true;
    bool acceptsReceivers = true;
    mutable int decisions = 0;
};

// The repositories are shared with the manager, so a record edited through the fixture is the one
// the manager looks up. They also outlive the manager when a test destroys it early, which lets
// the records be inspected afterwards.
class ScopeManagerTest : public ::testing::Test
{
protected:
    // createMissing chooses between repositories that make a record when one is looked up and
    // those that leave it absent; record() gives a test its record in either case. Calling this
    // again within a test replaces the repositories and the manager, so earlier registrations are
    // gone and record pointers taken before no longer steer anything.
    void build(bool createMissing)
    {
        channelScopes = std::make_shared<InMemoryChannelScopeRepository>(createMissing);
        scopes = std::make_shared<InMemoryScopeRepository>(createMissing);
        manager = std::make_unique<ScopeManager>(channelScopes, scopes);
    }
    void SetUp() override { build(true); }

    // Kind-wide records are stored under number 0. The argument is a scope kind, not a channel
    // type: a group bus has type 1 but kind 6.
    std::shared_ptr<InMemoryChannelLoadScopeData> kindRecord(int kind)
    {
        return channelScopes->record(KindScope, kind, 0);
    }
    // Own records are addressed by channel type and number, apart from solo channels, whose own
    // records are looked up under 80.
    std::shared_ptr<InMemoryChannelLoadScopeData> ownRecord(int channelType, quint16 number)
    {
        return channelScopes->record(OwnScope, channelType, number);
    }

    std::shared_ptr<InMemoryChannelScopeRepository> channelScopes;
    TestSupport::RealSockets sockets;
    std::shared_ptr<InMemoryScopeRepository> scopes;
    // Last member, hence destroyed first, while the repositories and sockets still exist.
    std::unique_ptr<ScopeManager> manager;
};

using Flag = ScopeManager::ChannelFlag;

// Getters double as the names of the flags: channelCheck() takes one to know what to read, and
// setFlag() searches for it here. This array and allSetters correspond by index, so a new flag has
// to be inserted at the same place in both; otherwise setFlag() would write a different flag from
// the one asked for.
const Flag allFlags[] = {
    &IChannelLoadScopeData::loadChannelStereoData,
    &IChannelLoadScopeData::loadChannelInputRouteData,
    &IChannelLoadScopeData::loadChannelNameData,
    &IChannelLoadScopeData::loadChannelMuteData,
    &IChannelLoadScopeData::loadChannelGainData,
    &IChannelLoadScopeData::loadChannelOutputRouteData,
    &IChannelLoadScopeData::loadBusModeData,
    &IChannelLoadScopeData::loadControlGroupMemberData,
    &IChannelLoadScopeData::loadInputTrimData,
    &IChannelLoadScopeData::loadInputDelayData,
    &IChannelLoadScopeData::loadInputBalanceAndWitdthData,
    &IChannelLoadScopeData::loadValvixData,
    &IChannelLoadScopeData::loadPreInsertData,
    &IChannelLoadScopeData::loadPostInsertData,
    &IChannelLoadScopeData::loadBusGroupSendData,
    &IChannelLoadScopeData::loadBusAuxSendData,
    &IChannelLoadScopeData::loadPanData,
    &IChannelLoadScopeData::loadFilterData,
    &IChannelLoadScopeData::loadEqualiserData,
    &IChannelLoadScopeData::loadMultibandDynamicsData,
    &IChannelLoadScopeData::loadKeyedDynamicsData,
};

using Setter = void (IChannelLoadScopeData::*)(bool);

// In the order of allFlags.
const Setter allSetters[] = {
    &IChannelLoadScopeData::setLoadChannelStereoData,
    &IChannelLoadScopeData::setLoadChannelInputRouteData,
    &IChannelLoadScopeData::setLoadChannelNameData,
    &IChannelLoadScopeData::setLoadChannelMuteData,
    &IChannelLoadScopeData::setLoadChannelGainData,
    &IChannelLoadScopeData::setLoadChannelOutputRouteData,
    &IChannelLoadScopeData::setLoadBusModeData,
    &IChannelLoadScopeData::setLoadControlGroupMemberData,
    &IChannelLoadScopeData::setLoadInputTrimData,
    &IChannelLoadScopeData::setLoadInputDelayData,
    &IChannelLoadScopeData::setLoadInputBalanceAndWitdthData,
    &IChannelLoadScopeData::setLoadValvixData,
    &IChannelLoadScopeData::setLoadPreInsertData,
    &IChannelLoadScopeData::setLoadPostInsertData,
    &IChannelLoadScopeData::setLoadBusGroupSendData,
    &IChannelLoadScopeData::setLoadBusAuxSendData,
    &IChannelLoadScopeData::setLoadPanData,
    &IChannelLoadScopeData::setLoadFilterData,
    &IChannelLoadScopeData::setLoadEqualiserData,
    &IChannelLoadScopeData::setLoadMultibandDynamicsData,
    &IChannelLoadScopeData::setLoadKeyedDynamicsData,
};

// Sets one flag of a record.
void setFlag(IChannelLoadScopeData &record, Flag flag, bool value)
{
    // The getter's position gives the setter: loadPanData is found at index 16, so setLoadPanData
    // at index 16 is called. A getter that is not in allFlags changes nothing.
    for (size_t i = 0; i < std::size(allFlags); ++i) {
        if (allFlags[i] == flag)
            (record.*allSetters[i])(value);
    }
}

// Channel checks

TEST_F(ScopeManagerTest, WithoutRecordsOrWithFreshRecordsEveryChannelCheckIsTrue)
{
    // The first pass has no records at all, the second has newly made ones. Both must allow
    // everything, so that scopes nobody has edited never hold back a recall.
    for (bool createMissing : {false, true}) {
        build(createMissing);
        // 17 lies outside the run of types 0 to 5, and such a type must not be refused either.
        for (int type : {0, 1, 2, 3, 4, 5, 17}) {
            for (Flag flag : allFlags)
                EXPECT_TRUE(manager->channelCheck(type, 7, flag))
                    << "type " << type << " create " << createMissing;
        }
        EXPECT_TRUE(manager->isInputRouteInScope(0, 1, 0));
        EXPECT_TRUE(manager->isCrossfadeInScope());
        EXPECT_TRUE(manager->isMatrixInputNumberInScope(2, 0));
    }
}

// The own record can narrow what the kind-wide one allows but cannot widen it; the answer is the
// AND of the two flags. Kind-wide false with own true gives false. The four rows are the complete
// truth table.
TEST_F(ScopeManagerTest, AFalseKindWideFlagAnswersFalseWhateverTheOwnRecordSays)
{
    struct Case
    {
        bool kindFlag;
        bool ownFlag;
        bool expected;
    };
    const Case cases[] = {
        {false, true, false}, {false, false, false}, {true, false, false}, {true, true, true}};
    for (const Case &c : cases) {
        kindRecord(0)->setLoadInputTrimData(c.kindFlag);
        ownRecord(0, 12)->setLoadInputTrimData(c.ownFlag);
        EXPECT_EQ(manager->channelCheck(0, 12, &IChannelLoadScopeData::loadInputTrimData), c.expected)
            << c.kindFlag << c.ownFlag;
        // Another flag of the same records is not affected.
        EXPECT_TRUE(manager->channelCheck(0, 12, &IChannelLoadScopeData::loadInputDelayData));
    }
}

// Group and aux busses share type 1, and the mode of the registered channel tells them apart: 1/11
// gives kind 6 and 1/3 gives kind 5. Nothing is registered as 1/12, so it falls back to 5. Type 3
// shares kind 6 with the group busses, while type 5 and the unknown 99 both give 80.
TEST_F(ScopeManagerTest, ChannelTypesMapToTheirScopeKinds)
{
    TestBusChannel group(BusChannelType, 11, GroupBusMode);
    TestBusChannel aux(BusChannelType, 3, AuxBusMode);
    manager->registerBusChannel(&group);
    manager->registerBusChannel(&aux);

    struct Case
    {
        int type;
        int number;
        int kind;
    };
    const Case cases[] = {{0, 1, 0},  {1, 11, 6}, {1, 3, 5},  {1, 12, 5}, {2, 4, 2},
                          {3, 25, 6}, {4, 2, 4},  {5, 1, 80}, {99, 1, 80}};
    for (const Case &c : cases) {
        EXPECT_EQ(manager->channelScopeKind(c.type, c.number), c.kind) << c.type << "/" << c.number;
        // Turning the flag off and on again proves that the checks read the record of this very
        // kind, beyond channelScopeKind() merely reporting it. It has to end up true, because
        // later rows use kinds 5, 6 and 80 again.
        kindRecord(c.kind)->setLoadChannelOutputRouteData(false);
        EXPECT_FALSE(manager->isOutputRouteInScope(c.type, c.number, 0)) << c.type << "/" << c.number;
        kindRecord(c.kind)->setLoadChannelOutputRouteData(true);
        EXPECT_TRUE(manager->isOutputRouteInScope(c.type, c.number, 0));
    }
}

// When two channels carry the same number, the order of registration decides. The later one is
// still kept, as the final count of 3 shows, but it does not answer while the first exists.
TEST_F(ScopeManagerTest, ABusNumberIsAnsweredByTheFirstChannelRegisteredWithIt)
{
    TestBusChannel group(BusChannelType, 11, GroupBusMode);
    TestBusChannel sameNumber(BusChannelType, 11, AuxBusMode);
    TestBusChannel low(BusChannelType, 0, GroupBusMode);
    manager->registerBusChannel(&group);
    manager->registerBusChannel(&sameNumber);
    manager->registerBusChannel(&low);

    EXPECT_EQ(manager->channelScopeKind(BusChannelType, 11), ScopeManager::GroupBusScopeKind);
    EXPECT_EQ(manager->channelScopeKind(BusChannelType, 0), ScopeManager::GroupBusScopeKind);
    // These lie below, between and above the registered numbers. A look-up that finds no channel,
    // even for a negative number, has to end in the aux bus kind.
    for (int unregistered : {-1, 5, 12, 4000})
        EXPECT_EQ(manager->channelScopeKind(BusChannelType, unregistered), ScopeManager::AuxBusScopeKind)
            << unregistered;
    group.setBusMode(AuxBusMode);
    EXPECT_EQ(manager->channelScopeKind(BusChannelType, 11), ScopeManager::AuxBusScopeKind);
    EXPECT_EQ(manager->registeredBusChannelCount(), 3);
}

TEST_F(ScopeManagerTest, ADestroyedBusChannelLeavesTheTableBeforeTheNextCheck)
{
    // The channels are owned as the console owns its strips: by a parent, destroyed in its order.
    auto owner = std::make_unique<QObject>();
    // Raw pointers, because setParent() passes ownership to owner. Deleting a child by hand also
    // removes it from its parent, so owner.reset() does not delete it a second time.
    auto *group = new TestBusChannel(BusChannelType, 11, GroupBusMode);
    auto *sameNumber = new TestBusChannel(BusChannelType, 11, AuxBusMode);
    auto *other = new TestBusChannel(BusChannelType, 4, GroupBusMode);
    for (TestBusChannel *channel : {group, sameNumber, other}) {
        channel->setParent(owner.get());
        manager->registerBusChannel(channel);
    }
    // Only the group bus kind refuses output routes now, so the answers below reveal which kind
    // was consulted: false means group, true means aux.
    kindRecord(ScopeManager::GroupBusScopeKind)->setLoadChannelOutputRouteData(false);
    ASSERT_FALSE(manager->isOutputRouteInScope(BusChannelType, 11, 0));

    delete group;
    // The channel registered next with the number answers for it now; the freed one is not read.
    EXPECT_EQ(manager->registeredBusChannelCount(), 2);
    EXPECT_EQ(manager->channelScopeKind(BusChannelType, 11), ScopeManager::AuxBusScopeKind);
    EXPECT_TRUE(manager->isOutputRouteInScope(BusChannelType, 11, 0));
    // Moving the remaining channel to group mode shows that it is really the one being read, and
    // not just the fallback, which would also have answered aux.
    sameNumber->setBusMode(GroupBusMode);
    EXPECT_FALSE(manager->isOutputRouteInScope(BusChannelType, 11, 0));

    // With both channels numbered 11 gone, that number falls back to aux. The channel numbered 4
    // must keep answering as a group bus.
    delete sameNumber;
    EXPECT_EQ(manager->channelScopeKind(BusChannelType, 11), ScopeManager::AuxBusScopeKind);
    EXPECT_TRUE(manager->isOutputRouteInScope(BusChannelType, 11, 0));
    EXPECT_EQ(manager->channelScopeKind(BusChannelType, 4), ScopeManager::GroupBusScopeKind);

    // The rest go with their owner; a channel made again at the number is registered afresh.
    owner.reset();
    EXPECT_EQ(manager->registeredBusChannelCount(), 0);
    EXPECT_EQ(manager->channelScopeKind(BusChannelType, 4), ScopeManager::AuxBusScopeKind);
    // The same number as the first deleted channel, so an entry left behind for 11 would show up
    // here.
    TestBusChannel again(BusChannelType, 11, GroupBusMode);
    manager->registerBusChannel(&again);
    EXPECT_EQ(manager->channelScopeKind(BusChannelType, 11), ScopeManager::GroupBusScopeKind);
}

TEST_F(ScopeManagerTest, ABusChannelMayOutliveTheScopeManager)
{
    // No expectation follows, because the point is what happens at the closing brace: group is
    // destroyed there while the manager it was registered with no longer exists.
    TestBusChannel group(BusChannelType, 11, GroupBusMode);
    manager->registerBusChannel(&group);
    manager.reset();
    // Destroying the channel afterwards must not reach the gone manager.
}

// Handing over the channel itself is not enough. The kind comes from the registered channels, so
// an unknown group bus is measured by the aux record in spite of its own mode.
TEST_F(ScopeManagerTest, AnUnregisteredGroupBusIsCheckedAsAnAuxBus)
{
    TestBusChannel group(BusChannelType, 14, GroupBusMode);
    kindRecord(ScopeManager::AuxBusScopeKind)->setLoadChannelGainData(false);

    EXPECT_FALSE(manager->isChannelGainInScope(&group, 0));

    manager->registerBusChannel(&group);
    EXPECT_TRUE(manager->isChannelGainInScope(&group, 0));
    kindRecord(ScopeManager::GroupBusScopeKind)->setLoadChannelGainData(false);
    EXPECT_FALSE(manager->isChannelGainInScope(&group, 0));

    // The bus mode is read at each answer.
    group.setBusMode(AuxBusMode);
    // The group bus record still refuses, so a true answer can come only from the aux record.
    kindRecord(ScopeManager::AuxBusScopeKind)->setLoadChannelGainData(true);
    EXPECT_TRUE(manager->isChannelGainInScope(&group, 0));
}

// A master reads two differently addressed records: the kind-wide one it shares with group busses,
// and an own one under its own channel type. Each is set to false while the other allows, so
// either alone must be enough to refuse. The master needs no registration for this.
TEST_F(ScopeManagerTest, MasterUsesTheGroupBusKindAndItsOwnTypeRecord)
{
    TestBusChannel master(MasterChannelType, 25, MasterBusMode);
    kindRecord(ScopeManager::GroupBusScopeKind)->setLoadChannelMuteData(false);
    EXPECT_FALSE(manager->isChannelMuteInScope(&master, 0));

    kindRecord(ScopeManager::GroupBusScopeKind)->setLoadChannelMuteData(true);
    ownRecord(MasterChannelType, 25)->setLoadChannelMuteData(false);
    EXPECT_FALSE(manager->isChannelMuteInScope(&master, 0));
    ownRecord(MasterChannelType, 25)->setLoadChannelMuteData(true);
    EXPECT_TRUE(manager->isChannelMuteInScope(&master, 0));
}

// Records filed under SoloChannelType itself are not consulted, so setting both of them to false
// must leave the answer true. The same two flags under 80 each refuse.
TEST_F(ScopeManagerTest, SoloChannelsUseKind80ForBothLookUps)
{
    ownRecord(SoloChannelType, 1)->setLoadChannelNameData(false);
    kindRecord(SoloChannelType)->setLoadChannelNameData(false);
    EXPECT_TRUE(manager->channelCheck(SoloChannelType, 1, &IChannelLoadScopeData::loadChannelNameData));

    ownRecord(80, 1)->setLoadChannelNameData(false);
    EXPECT_FALSE(manager->channelCheck(SoloChannelType, 1, &IChannelLoadScopeData::loadChannelNameData));

    ownRecord(80, 1)->setLoadChannelNameData(true);
    kindRecord(80)->setLoadChannelNameData(false);
    EXPECT_FALSE(manager->channelCheck(SoloChannelType, 1, &IChannelLoadScopeData::loadChannelNameData));
}

TEST_F(ScopeManagerTest, ARecordThatHasGoneCountsAsAbsent)
{
    ownRecord(0, 3)->setLoadPanData(false);
    EXPECT_FALSE(manager->channelCheck(0, 3, &IChannelLoadScopeData::loadPanData));
    // Rebuilt without automatic creation; otherwise a new record, true by default, could answer
    // the last check instead of the absence of one.
    build(false);
    auto record = ownRecord(0, 3);
    record->setLoadPanData(false);
    channelScopes->drop(OwnScope, 0, 3);
    // The repository has already dropped the record, and this releases the reference the test
    // still holds. The false flag can then no longer be reached, and the answer goes back to the
    // default.
    record.reset();
    EXPECT_TRUE(manager->channelCheck(0, 3, &IChannelLoadScopeData::loadPanData));
}

TEST_F(ScopeManagerTest, InsertsReadTheirPositionsFlagAndPosition2IsAlwaysInScope)
{
    // The insert is built with both 4 and 5, and its path says 4, but the own record that steers
    // it is the one for channel 5.
    Insert pre(nullptr, QStringLiteral("/channel/4/preinsert"), 4, 5, InputChannelType, PreInsert, 0, 3,
               nullptr, nullptr);
    Insert post(nullptr, QStringLiteral("/channel/4/postinsert"), 4, 5, InputChannelType, PostInsert, 1, 3,
                nullptr, nullptr);
    Insert recording(nullptr, QStringLiteral("/channel/4/recinsert"), 4, 5, InputChannelType, RecordingInsert,
                     2, 1, nullptr, nullptr);
    // With all flags refusing in both records, the true answer for the recording insert can come
    // only from its position.
    ownRecord(0, 5)->setAll(false);
    kindRecord(0)->setAll(false);

    EXPECT_FALSE(manager->isInsertInScope(&pre, 0));
    EXPECT_FALSE(manager->isInsertInScope(&post, 0));
    EXPECT_TRUE(manager->isInsertInScope(&recording, 0));

    // The own record now allows everything, while the kind-wide one allows just the pre-insert.
    // The post-insert is therefore still refused, by the kind-wide record alone.
    ownRecord(0, 5)->setAll(true);
    kindRecord(0)->setLoadPreInsertData(true);
    EXPECT_TRUE(manager->isInsertInScope(&pre, 0));
    EXPECT_FALSE(manager->isInsertInScope(&post, 0));
}

// Objects of one class may depend on different flags. A processor goes by its dynamics type, a
// passband by its filter type, and a panner by whether it belongs to the channel or to a send.
TEST_F(ScopeManagerTest, BlocksPickTheirFlagByRole)
{
    auto keyedProcessor = std::make_unique<DynamicsProcessor>(
        nullptr, 2, 3, InputChannelType, KeyedDynamicsType, 0, QStringLiteral("/p"), nullptr);
    auto bandProcessor = std::make_unique<DynamicsProcessor>(
        nullptr, 2, 3, InputChannelType, MultiBandDynamicsType, 1, QStringLiteral("/p"), nullptr);
    Passband filters(ChannelFiltersPassband, 3, InputChannelType, QStringLiteral("/f"), 20.0f, 20000.0f,
                     nullptr);
    Passband crossover(MultiBandFiltersPassband, 3, InputChannelType, QStringLiteral("/f"), 20.0f, 20000.0f,
                       nullptr);
    Passband sideChain(KeyFiltersPassband, 3, InputChannelType, QStringLiteral("/f"), 20.0f, 20000.0f,
                       nullptr);
    Orvenna::Core::Panner channelPanner(nullptr, 3, 2, 3, InputChannelType, 0);
    Orvenna::Core::Panner sendPanner(nullptr, 12, 2, 3, InputChannelType, 1);

    // Pairs a question with the single flag that should decide it. The question is wrapped in a
    // function because the check methods take different entity types.
    struct Case
    {
        const char *name;
        Flag flag;
        std::function<bool()> ask;
    };
    const Case cases[] = {
        {"keyed processor", &IChannelLoadScopeData::loadKeyedDynamicsData,
         [&] { return manager->isDynamicsProcessorInScope(keyedProcessor.get(), 0); }},
        {"band processor", &IChannelLoadScopeData::loadMultibandDynamicsData,
         [&] { return manager->isDynamicsProcessorInScope(bandProcessor.get(), 0); }},
        {"filters", &IChannelLoadScopeData::loadFilterData,
         [&] { return manager->isPassbandInScope(&filters, 0); }},
        {"crossover", &IChannelLoadScopeData::loadMultibandDynamicsData,
         [&] { return manager->isPassbandInScope(&crossover, 0); }},
        {"side chain", &IChannelLoadScopeData::loadKeyedDynamicsData,
         [&] { return manager->isPassbandInScope(&sideChain, 0); }},
        {"channel panner", &IChannelLoadScopeData::loadPanData,
         [&] { return manager->isPannerInScope(&channelPanner, 0); }},
        {"send panner", &IChannelLoadScopeData::loadBusAuxSendData,
         [&] { return manager->isPannerInScope(&sendPanner, 0); }},
    };
    // Each row is asked twice: with only its flag false it must refuse, which shows that the flag
    // is read; with only its flag true it must allow, which shows that no other flag matters. The
    // kind-wide record keeps its default of true, so the own record decides.
    auto record = ownRecord(0, 3);
    for (const Case &c : cases) {
        record->setAll(true);
        setFlag(*record, c.flag, false);
        EXPECT_FALSE(c.ask()) << c.name;
        record->setAll(false);
        setFlag(*record, c.flag, true);
        EXPECT_TRUE(c.ask()) << c.name;
    }
}

// These questions have to read something from the object, so null is refused, although the new
// records would allow everything.
TEST_F(ScopeManagerTest, NullEntitiesAreOutOfScope)
{
    EXPECT_FALSE(manager->isChannelNameInScope(nullptr, 0));
    EXPECT_FALSE(manager->isInsertInScope(nullptr, 0));
    EXPECT_FALSE(manager->isEffectInScope(nullptr, 0));
    EXPECT_FALSE(manager->isSenderSocketInScope(nullptr, 0));
    EXPECT_FALSE(manager->isReceiverSocketInScope(nullptr, 0));
    EXPECT_FALSE(manager->isControlGroupNameInScope(nullptr, 0));
    EXPECT_FALSE(manager->isMatrixBusSendInScope(nullptr, 0));
}

// Channel and block predicates over the remaining groups

TEST_F(ScopeManagerTest, ChannelPredicatesReadTheirGroup)
{
    // Registered as an aux bus numbered 2, so the questions given the channel and those given type
    // 1 and number 2 all end at the same kind-wide record.
    TestBusChannel bus(BusChannelType, 2, AuxBusMode);
    manager->registerBusChannel(&bus);
    struct Case
    {
        const char *name;
        Flag flag;
        std::function<bool()> ask;
    };
    // Some questions share a flag: stereo, audio stereo and automix all follow the stereo flag.
    // The key input route belongs to the keyed dynamics, not to the input route.
    const Case cases[] = {
        {"name", &IChannelLoadScopeData::loadChannelNameData,
         [&] { return manager->isChannelNameInScope(&bus, 0); }},
        {"stereo", &IChannelLoadScopeData::loadChannelStereoData,
         [&] { return manager->isChannelStereoInScope(&bus, 0); }},
        {"audio stereo", &IChannelLoadScopeData::loadChannelStereoData,
         [&] { return manager->isAudioChannelStereoInScope(&bus, 0); }},
        {"automix", &IChannelLoadScopeData::loadChannelStereoData,
         [&] { return manager->isChannelAutomixInScope(&bus, 0); }},
        {"gain", &IChannelLoadScopeData::loadChannelGainData,
         [&] { return manager->isChannelGainInScope(&bus, 0); }},
        {"mute", &IChannelLoadScopeData::loadChannelMuteData,
         [&] { return manager->isChannelMuteInScope(&bus, 0); }},
        {"membership", &IChannelLoadScopeData::loadControlGroupMemberData,
         [&] { return manager->isControlGroupMembershipInScope(&bus, 0); }},
        {"bus mode", &IChannelLoadScopeData::loadBusModeData,
         [&] { return manager->isBusModeInScope(&bus, 0); }},
        {"input route", &IChannelLoadScopeData::loadChannelInputRouteData,
         [&] { return manager->isInputRouteInScope(1, 2, 0); }},
        {"pre-insert route", &IChannelLoadScopeData::loadPreInsertData,
         [&] { return manager->isPreInsertRouteInScope(1, 2, 0); }},
        {"post-insert route", &IChannelLoadScopeData::loadPostInsertData,
         [&] { return manager->isPostInsertRouteInScope(1, 2, 0); }},
        {"key input route", &IChannelLoadScopeData::loadKeyedDynamicsData,
         [&] { return manager->isKeyInputRouteInScope(1, 2, 0); }},
        {"output route", &IChannelLoadScopeData::loadChannelOutputRouteData,
         [&] { return manager->isOutputRouteInScope(1, 2, 0); }},
    };
    // The kind-wide record is varied here and the own one stays all true, the reverse of the test
    // of blocks above.
    auto record = kindRecord(ScopeManager::AuxBusScopeKind);
    for (const Case &c : cases) {
        record->setAll(true);
        setFlag(*record, c.flag, false);
        EXPECT_FALSE(c.ask()) << c.name;
        record->setAll(false);
        setFlag(*record, c.flag, true);
        EXPECT_TRUE(c.ask()) << c.name;
    }
}

// A control group's name can be asked about in two ways. isChannelNameInScope() obeys the
// kind-wide channel record, while isControlGroupNameInScope() skips it and combines the own
// channel record with an object record that stands for control group names.
TEST_F(ScopeManagerTest, ControlGroupNameIgnoresTheKindWideChannelRecord)
{
    auto group = std::make_unique<Orvenna::Core::ControlGroupChannel>(nullptr, 4, nullptr);

    kindRecord(ScopeManager::ControlGroupScopeKind)->setLoadChannelNameData(false);
    EXPECT_TRUE(manager->isControlGroupNameInScope(group.get(), 0));
    EXPECT_FALSE(manager->isChannelNameInScope(group.get(), 0));

    ownRecord(ControlGroupChannelType, 4)->setLoadChannelNameData(false);
    EXPECT_FALSE(manager->isControlGroupNameInScope(group.get(), 0));

    ownRecord(ControlGroupChannelType, 4)->setLoadChannelNameData(true);
    // The own flag has just been set back to true, so this enabled object record is the only thing
    // that can refuse.
    scopes->record(KindScope, ScopeManager::ControlGroupNameObjectKind, 0)->setScopeEnabled(true);
    EXPECT_FALSE(manager->isControlGroupNameInScope(group.get(), 0));
}

// Object checks

TEST_F(ScopeManagerTest, ObjectChecksCopyTheOwnRecordIntoTheRecallSafeFlag)
{
    QObject owner;
    GraphicEqualiser &equaliser = *makeEqualiser(3, &owner);
    Orvenna::Core::GraphicEqualiserBand band(nullptr, 5, 4, 1000.0f);
    MatrixInput matrixInput(nullptr, 2, 3, {}, nullptr);
    MatrixBusSend matrixSend(nullptr, 7, nullptr);
    Effect effect(6, nullptr, nullptr, nullptr);

    // identifier is the number of the own record, and entity is the object whose safe flag has to
    // follow that record.
    struct Case
    {
        const char *name;
        int kind;
        quint64 identifier;
        CoreObject *entity;
        std::function<bool()> ask;
    };
    // The record's number need not be the object's own: matrix send 7 is checked under matrix
    // input 6. The band has no object kind to itself and reads graphic equaliser record 5.
    const Case cases[] = {
        {"graphic equaliser", ScopeManager::GraphicEqualiserObjectKind, 3, &equaliser,
         [&] { return manager->isGraphicEqualiserInScope(&equaliser, 0); }},
        {"graphic equaliser band", ScopeManager::GraphicEqualiserObjectKind, 5, &band,
         [&] { return manager->isGraphicEqualiserBandInScope(&band, 0); }},
        {"matrix input", ScopeManager::MatrixInputObjectKind, 2, &matrixInput,
         [&] { return manager->isMatrixInputInScope(&matrixInput, 0); }},
        {"matrix send, its input's record", ScopeManager::MatrixInputObjectKind, 6, &matrixSend,
         [&] { return manager->isMatrixBusSendInScope(&matrixSend, 0); }},
        {"effect", ScopeManager::EffectObjectKind, 6, &effect,
         [&] { return manager->isEffectInScope(&effect, 0); }},
    };
    for (const Case &c : cases) {
        auto own = scopes->record(OwnScope, c.kind, c.identifier);
        auto kind = scopes->record(KindScope, c.kind, 0);

        // Asking has a side effect: the check writes the stored value into the entity. An enabled
        // record therefore gives a false answer and leaves the safe flag set.
        own->setScopeEnabled(true);
        EXPECT_FALSE(c.ask()) << c.name;
        EXPECT_TRUE(c.entity->isSafeEnabled()) << c.name;

        own->setScopeEnabled(false);
        EXPECT_TRUE(c.ask()) << c.name;
        EXPECT_FALSE(c.entity->isSafeEnabled()) << c.name;

        // The kind-wide record excludes the kind, and the own flag is still copied.
        kind->setScopeEnabled(true);
        own->setScopeEnabled(true);
        EXPECT_FALSE(c.ask()) << c.name;
        EXPECT_TRUE(c.entity->isSafeEnabled()) << c.name;
        own->setScopeEnabled(false);
        EXPECT_FALSE(c.ask()) << c.name;
        EXPECT_FALSE(c.entity->isSafeEnabled()) << c.name;
        // Reset because rows share kinds: the equaliser with its band, and the matrix input with
        // its send. Left enabled, it would refuse the next row where a true answer is expected.
        kind->setScopeEnabled(false);
    }
}

// Without a stored record there is nothing to copy, so the check uses the entity's flag as it
// stands and must not overwrite it with a default of false.
TEST_F(ScopeManagerTest, WithoutAnOwnRecordTheEntitysFlagDecides)
{
    build(false);
    QObject owner;
    GraphicEqualiser &equaliser = *makeEqualiser(1, &owner);
    EXPECT_TRUE(manager->isGraphicEqualiserInScope(&equaliser, 0));
    // The equaliser was never registered, so setting its flag here does not pass through the
    // manager.
    equaliser.setSafeEnabled(true);
    EXPECT_FALSE(manager->isGraphicEqualiserInScope(&equaliser, 0));
    EXPECT_TRUE(equaliser.isSafeEnabled());
}

// No record and a newly made one must give the same answer; only an enabled record holds the
// crossfade back.
TEST_F(ScopeManagerTest, CrossfadeFollowsTheKind5Record)
{
    build(false);
    EXPECT_TRUE(manager->isCrossfadeInScope());
    auto record = scopes->record(KindScope, ScopeManager::CrossfadeObjectKind, 0);
    EXPECT_TRUE(manager->isCrossfadeInScope());
    record->setScopeEnabled(true);
    EXPECT_FALSE(manager->isCrossfadeInScope());
    record->setScopeEnabled(false);
    EXPECT_TRUE(manager->isCrossfadeInScope());
}

// Asked by number, without an entity. Input 4 is refused by its own record while 5 stays allowed,
// until the kind-wide record excludes both.
TEST_F(ScopeManagerTest, MatrixInputNumberReadsTheKindAndOwnRecords)
{
    EXPECT_TRUE(manager->isMatrixInputNumberInScope(4, 0));
    scopes->record(OwnScope, ScopeManager::MatrixInputObjectKind, 4)->setScopeEnabled(true);
    EXPECT_FALSE(manager->isMatrixInputNumberInScope(4, 0));
    EXPECT_TRUE(manager->isMatrixInputNumberInScope(5, 0));
    scopes->record(KindScope, ScopeManager::MatrixInputObjectKind, 0)->setScopeEnabled(true);
    EXPECT_FALSE(manager->isMatrixInputNumberInScope(5, 0));
}

// Sockets

TEST_F(ScopeManagerTest, SenderSocketsDecideThenTheSocketPropertyFlag)
{
    // The socket is found by its number, so the own record for it is 41.
    const auto sender = sockets.sender<FakeSender>(41);
    auto own = scopes->record(OwnScope, ScopeManager::SenderSocketObjectKind, 41);

    EXPECT_TRUE(manager->isSenderSocketInScope(sender.get(), 0));
    own->setScopeEnabled(true);
    EXPECT_FALSE(manager->isSenderSocketInScope(sender.get(), 0));
    EXPECT_TRUE(sender->isSafeEnabled());
    own->setScopeEnabled(false);

    scopes->record(KindScope, ScopeManager::SenderSocketObjectKind, 0)->setScopeEnabled(true);
    EXPECT_FALSE(manager->isSenderSocketInScope(sender.get(), 0));
    scopes->record(KindScope, ScopeManager::SenderSocketObjectKind, 0)->setScopeEnabled(false);

    // An internal socket's owner decides instead of the stored flag.
    sender->ownerDecides = true;
    sender->ownerAnswer = false;
    EXPECT_FALSE(manager->isSenderSocketInScope(sender.get(), 0));
    // The stored record now excludes the socket while its owner agrees. The true answer proves
    // that the owner overrules the record in both directions.
    own->setScopeEnabled(true);
    sender->ownerAnswer = true;
    EXPECT_TRUE(manager->isSenderSocketInScope(sender.get(), 0));
}

TEST_F(ScopeManagerTest, ReceiverSocketsAskTheirRoutedSenderFirst)
{
    auto sender = sockets.sender<FakeSender>(1);
    const auto receiver = sockets.receiver(2, 0, 1, 3);
    // Without a route, the sender's refusal further down would have no effect on this receiver.
    receiver->routeTo(sender);
    auto own = scopes->record(OwnScope, ScopeManager::ReceiverSocketObjectKind, 2);

    EXPECT_TRUE(manager->isReceiverSocketInScope(receiver.get(), 0));
    own->setScopeEnabled(true);
    EXPECT_FALSE(manager->isReceiverSocketInScope(receiver.get(), 0));
    EXPECT_TRUE(receiver->isSafeEnabled());
    own->setScopeEnabled(false);

    // The own record no longer excludes the receiver, so the refusal comes from the routed sender
    // alone.
    sender->acceptsReceivers = false;
    EXPECT_FALSE(manager->isReceiverSocketInScope(receiver.get(), 0));

    // A sender that has gone counts as no route.
    sender.reset();
    // The sender was still refusing when it was released. A true answer means that the receiver no
    // longer reaches it, so the route does not keep a sender alive.
    EXPECT_TRUE(manager->isReceiverSocketInScope(receiver.get(), 0));
}

// Fixed answers

TEST_F(ScopeManagerTest, FixedAnswers)
{
    // These four allow even a null entity, unlike the checks that have to read from theirs.
    EXPECT_TRUE(manager->isInputChannelInScope(nullptr, 0));
    EXPECT_TRUE(manager->isBusChannelInScope(nullptr, 0));
    EXPECT_TRUE(manager->isControlGroupChannelInScope(nullptr, 0));
    EXPECT_TRUE(manager->isInputInScope(nullptr, 0));

    // With the input channel kind fully allowed, the refusals below are not owed to one of its
    // flags.
    kindRecord(0)->setAll(true);
    EXPECT_FALSE(manager->isSoloTargetBusInScope(nullptr, 0));
    EXPECT_FALSE(manager->isChannelGangInScope(nullptr, 0));
    EXPECT_FALSE(manager->isEqDynamicsOrderInScope(nullptr, 0));
    EXPECT_FALSE(manager->isControlGroupModeInScope(nullptr, 0));
    EXPECT_FALSE(manager->isSoloChannelInScope(nullptr, 0));
    EXPECT_FALSE(manager->isGraphicEqualiserGangInScope(nullptr, 0));
    EXPECT_FALSE(manager->isInputGainTrackingInScope(nullptr, 0));
    EXPECT_FALSE(manager->isEffectTapTempoSwitchInScope(nullptr, 0));
}

// Registrations

TEST_F(ScopeManagerTest, RegisterBusChannelIgnoresNullRepeatsAndOtherChannelKinds)
{
    TestBusChannel bus(BusChannelType, 1, GroupBusMode);
    TestBusChannel master(MasterChannelType, 25, MasterBusMode);
    TestBusChannel matrix(MatrixChannelType, 1, GroupBusMode);

    manager->registerBusChannel(nullptr);
    manager->registerBusChannel(&bus);
    manager->registerBusChannel(&bus);
    manager->registerBusChannel(&master);
    manager->registerBusChannel(&matrix);
    // Five calls leave one entry: null, the repeat, the master and the matrix channel are all
    // passed over. The matrix channel also has number 1 and must not take the place of the bus.
    EXPECT_EQ(manager->registeredBusChannelCount(), 1);
    EXPECT_EQ(manager->channelScopeKind(BusChannelType, 1), ScopeManager::GroupBusScopeKind);
}

// Registration carries changes the opposite way from the checks: setting an entity's safe flag
// writes its own record. Without it, a flag set on the object would be overwritten by the old
// record at the next check.
TEST_F(ScopeManagerTest, RegisteredObjectsKeepTheirStoredFlagInStep)
{
    std::unique_ptr<GraphicEqualiser> equaliser(makeEqualiser(9, nullptr));
    MatrixInput matrixInput(nullptr, 3, 4, {}, nullptr);
    Effect effect(2, nullptr, nullptr, nullptr);
    const auto sender = sockets.sender<FakeSender>(77);
    const auto receiver = sockets.receiver(78, 0, 1, 3);
    manager->registerGraphicEqualiser(equaliser.get());
    manager->registerMatrixInput(&matrixInput);
    manager->registerEffect(&effect);
    manager->registerSenderSocket(sender.get());
    manager->registerReceiverSocket(receiver.get());
    // Null is accepted and ignored, so a caller need not test for it first.
    manager->registerGraphicEqualiser(nullptr);
    manager->registerEffect(nullptr);

    struct Case
    {
        CoreObject *object;
        int kind;
        quint64 identifier;
    };
    const Case cases[] = {{equaliser.get(), ScopeManager::GraphicEqualiserObjectKind, 9},
                          {&matrixInput, ScopeManager::MatrixInputObjectKind, 3},
                          {&effect, ScopeManager::EffectObjectKind, 2},
                          {sender.get(), ScopeManager::SenderSocketObjectKind, 77},
                          {receiver.get(), ScopeManager::ReceiverSocketObjectKind, 78}};
    // The manager is asked nothing in this loop, so a record can follow the flag only through the
    // connection made at registration. Both directions are tried, since a new record already reads
    // as not enabled.
    for (const Case &c : cases) {
        c.object->setSafeEnabled(true);
        EXPECT_TRUE(scopes->record(OwnScope, c.kind, c.identifier)->scopeEnabled()) << c.kind;
        c.object->setSafeEnabled(false);
        EXPECT_FALSE(scopes->record(OwnScope, c.kind, c.identifier)->scopeEnabled()) << c.kind;
    }

    // The connection goes with the object; the manager outlives it.
    equaliser.reset();
    manager.reset();
    // The manager is gone by now, yet the flag still has to reach the record. The connection must
    // therefore rely on the repository and not on the manager.
    effect.setSafeEnabled(true);
    EXPECT_TRUE(scopes->record(OwnScope, ScopeManager::EffectObjectKind, 2)->scopeEnabled());
}

// Threads

TEST_F(ScopeManagerTest, APoolThreadRecallReadsWhileTheGuiThreadEditsScopes)
{
    // One thread asks while the other edits the same records, the bus mode and the equaliser's
    // flag. Answers given during the overlap depend on timing, so the worker discards them and
    // only the state after it has stopped is checked.
    TestBusChannel bus(BusChannelType, 5, GroupBusMode);
    manager->registerBusChannel(&bus);
    QObject owner;
    GraphicEqualiser &equaliser = *makeEqualiser(0, &owner);
    manager->registerGraphicEqualiser(&equaliser);
    auto own = scopes->record(OwnScope, ScopeManager::GraphicEqualiserObjectKind, 0);
    auto kind = kindRecord(ScopeManager::GroupBusScopeKind);

    std::atomic<bool> stop{false};
    std::atomic<int> answers{0};
    QThreadPool pool;
    // The lambda uses the test's locals by reference. waitForDone() below ends it before any of
    // them goes out of scope.
    pool.start([&] {
        while (!stop.load()) {
            manager->isGraphicEqualiserInScope(&equaliser, 0);
            manager->isChannelGainInScope(&bus, 0);
            ++answers;
        }
    });
    // The flags change at different rates so that the worker meets varied combinations: at i = 3
    // the equaliser record is off, the gain flag is on and the bus is in aux mode.
    for (int i = 0; i < 2000; ++i) {
        own->setScopeEnabled(i % 2 == 0);
        kind->setLoadChannelGainData(i % 3 == 0);
        bus.setBusMode(i % 2 ? AuxBusMode : GroupBusMode);
        // Reads the flag here while the worker's checks may be writing it.
        equaliser.isSafeEnabled();
    }
    // The edits could be over before the worker has properly started. Waiting for 100 answers
    // makes sure that the reading loop has really run.
    while (answers.load() < 100)
        QThread::yieldCurrentThread();
    stop = true;
    pool.waitForDone();

    // The last pass, i = 1999, left this record disabled. Enabling it after the worker has ended
    // must show in both the answer and the entity's flag, so nothing stale was left behind by the
    // overlap.
    own->setScopeEnabled(true);
    EXPECT_FALSE(manager->isGraphicEqualiserInScope(&equaliser, 0));
    EXPECT_TRUE(equaliser.isSafeEnabled());
}

} // namespace
