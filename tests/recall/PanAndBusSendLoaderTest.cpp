/*
 * Recalls a channel's pan, one of its bus sends and that send's own pan, and checks which of them
 * take the stored values. The usual path is to bind the blocks to one snapshot without recalling,
 * store differing values under a second, and recall that one. Where a scope flag allows it the
 * record goes to the console, otherwise the live values go to the record, so both sides agree
 * afterwards. The send loader passes the send's pan to the pan loader it shares with the tests, so
 * one pan repository serves both kinds of pan.
 */
#include "tests/recall/BlockTestRecords.h"
#include "tests/recall/ConsoleLoaderFixture.h"

#include "model/blocks/IChannelBusSends.h"
#include "model/channels/IInputChannel.h"
#include "recall/loaders/ChannelBusSendDataLoader.h"
#include "recall/loaders/PanDataLoader.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using namespace RecallTesting;
using Orvenna::Core::ChannelBusSendDataLoader;
using Orvenna::Core::IPanner;
using Orvenna::Core::PanDataLoader;
using OrvennaCore::IChannelBusSend;
using OrvennaCore::IChannelLoadScopeData;

// Blocks are first bound to this snapshot, so that loading the next one is a change from one
// snapshot to another.
constexpr quint64 Bound = 1;
constexpr quint64 Recalled = 2;

// Live and stored values differ in every field, here and for the sends below, so that each
// comparison can tell which side won.
const PanValues LivePan{0.3f, 0.2f, -5.0f};
const PanValues StoredPan{-0.6f, 0.8f, -20.0f};
const ChannelBusSendValues LiveSend{-10.0f, true, true, OrvennaCore::PreFade, false};
const ChannelBusSendValues StoredSend{-20.0f, false, false, OrvennaCore::PreMute, true};

void setPan(IPanner *pan, const PanValues &values)
{
    pan->balanceProperty.set(values.balance, false, 0);
    pan->lcrBlendProperty.set(values.lcrBlend, false, 0);
    pan->lrmSendGainProperty.set(values.lrmSendGain, false, 0);
}

bool panShows(const IPanner *pan, const PanValues &values)
{
    // The comparison is exact, so test values must pass through the properties without being
    // clamped or rounded.
    return pan->balanceProperty.value() == values.balance &&
           pan->lcrBlendProperty.value() == values.lcrBlend &&
           pan->lrmSendGainProperty.value() == values.lrmSendGain;
}

bool panRecordHolds(const PanValues &record, const PanValues &values)
{
    return record.balance == values.balance && record.lcrBlend == values.lcrBlend &&
           record.lrmSendGain == values.lrmSendGain;
}

// Leaves panLinked out, as does the record check below, because that field does not follow the
// recall; tests look at it separately.
bool sendShows(const IChannelBusSend *send, const ChannelBusSendValues &values)
{
    return send->gainInAuxMode() == values.gainInAuxMode &&
           send->enabledInAuxMode() == values.enabledInAuxMode &&
           send->enabledInGroupMode() == values.enabledInGroupMode &&
           int(send->positionProperty.value()) == values.sendPosition;
}

bool sendRecordHolds(const ChannelBusSendValues &record, const ChannelBusSendValues &values)
{
    return record.gainInAuxMode == values.gainInAuxMode &&
           record.enabledInAuxMode == values.enabledInAuxMode &&
           record.enabledInGroupMode == values.enabledInGroupMode &&
           record.sendPosition == values.sendPosition;
}

class PanAndBusSendLoaderTest : public ConsoleLoaderFixture
{
protected:
    // The live values are set before any load, so no record is bound yet that could pick them up.
    PanAndBusSendLoaderTest()
    {
        channel = session->inputChannels().at(0);
        send = channel->busSends()->sendAt(0);
        setPan(channel->panner(), LivePan);
        setPan(send->panner(), LivePan);
        send->setGainInAuxMode(LiveSend.gainInAuxMode);
        send->setEnabledInAuxMode(LiveSend.enabledInAuxMode);
        send->setEnabledInGroupMode(LiveSend.enabledInGroupMode);
        send->setPosition(OrvennaCore::ChannelBusSendPosition(LiveSend.sendPosition));
    }

    void setSendBusMode(OrvennaCore::BusMode mode)
    {
        // The bus is found by its number, since the position of a send need not match that of its
        // bus.
        for (OrvennaCore::IBusChannel *bus : session->busChannels())
            if (bus->busNumber() == send->busNumber())
                bus->setBusMode(mode);
    }

    // Binds the channel's pan, the send and the send's pan, then recalls a differing snapshot
    // on the pool.
    void recallDifferingSnapshot()
    {
        // Binding comes before the stores, so it cannot touch the values that the recall is meant
        // to find.
        panLoader->load(channel->panner(), {Bound, false, false});
        sendLoader.load(send, {Bound, false, false});
        panRecords->store(channel->panner(), Recalled, StoredPan);
        panRecords->store(send->panner(), Recalled, StoredPan);
        sendRecords->store(send, Recalled, StoredSend);
        // The callers check the results straight after this, so runOnPool() has to return only
        // when both loads are done.
        runOnPool([this] {
            panLoader->load(channel->panner(), {Recalled, false, true});
            sendLoader.load(send, {Recalled, false, true});
        });
    }

    std::shared_ptr<PanRepository> panRecords = std::make_shared<PanRepository>();
    std::shared_ptr<ChannelBusSendRepository> sendRecords = std::make_shared<ChannelBusSendRepository>();
    std::shared_ptr<PanDataLoader> panLoader = std::make_shared<PanDataLoader>(panRecords, scopeManager);
    // Built from the three shared objects, so it has to stay declared after the repositories and
    // the pan loader.
    ChannelBusSendDataLoader sendLoader{sendRecords, panLoader, scopeManager};
    OrvennaCore::IInputChannel *channel = nullptr;
    IChannelBusSend *send = nullptr;
};

// The flags and the bus mode are set up before the recall; the last three fields are the results
// expected from it.
struct ScopeCase
{
    const char *name;
    bool panFlag;
    bool auxSendFlag;
    bool groupSendFlag;
    OrvennaCore::BusMode busMode;
    bool channelPanRecalled;
    bool sendRecalled;
    bool sendPanRecalled;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const ScopeCase &c, std::ostream *out)
{
    *out << c.name;
}

class PanAndBusSendScopeTest : public PanAndBusSendLoaderTest, public ::testing::WithParamInterface<ScopeCase>
{
};

TEST_P(PanAndBusSendScopeTest, EachBlockFollowsItsOwnFlag)
{
    const ScopeCase &c = GetParam();
    const quint16 number = quint16(channel->panner()->channelNumber());
    // The flags are set on the channel's own row, and the send has no row of its own: its flags
    // are looked up by the channel it belongs to.
    setChannelFlag(0, number, &IChannelLoadScopeData::setLoadPanData, c.panFlag);
    setChannelFlag(0, number, &IChannelLoadScopeData::setLoadBusAuxSendData, c.auxSendFlag);
    setChannelFlag(0, number, &IChannelLoadScopeData::setLoadBusGroupSendData, c.groupSendFlag);
    setSendBusMode(c.busMode);
    // Makes sure the new mode has reached the send before the recall, as the choice between the
    // aux and the group flag depends on it.
    ASSERT_EQ(send->isBusInGroupOrMasterMode(), c.busMode != OrvennaCore::AuxBusMode);

    recallDifferingSnapshot();

    const auto expectedPan = [](bool recalled) { return recalled ? StoredPan : LivePan; };
    EXPECT_TRUE(panShows(channel->panner(), expectedPan(c.channelPanRecalled)));
    // The record is checked too, because a blocked recall overwrites it. With the pan flag off,
    // the stored balance -0.6 becomes the live 0.3.
    EXPECT_TRUE(panRecordHolds(panRecords->record(channel->panner(), Recalled)->values(),
                               expectedPan(c.channelPanRecalled)));
    EXPECT_TRUE(panShows(send->panner(), expectedPan(c.sendPanRecalled)));
    EXPECT_TRUE(panRecordHolds(panRecords->record(send->panner(), Recalled)->values(),
                               expectedPan(c.sendPanRecalled)));
    const ChannelBusSendValues &expectedSend = c.sendRecalled ? StoredSend : LiveSend;
    EXPECT_TRUE(sendShows(send, expectedSend));
    EXPECT_TRUE(sendRecordHolds(sendRecords->record(send, Recalled)->values(), expectedSend));
    // Stays true in every case, even where the send's other stored fields are replaced by live
    // ones.
    EXPECT_TRUE(sendRecords->record(send, Recalled)->values().panLinked);
}

// The send follows the aux flag on an aux bus and the group flag on a group bus, while its pan
// follows the aux flag on both. In the third case aux is on and group off: the send stays live but
// its pan is recalled. The fourth swaps the two flags and both results. The names become parts of
// test names, so they have to consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(Flags, PanAndBusSendScopeTest,
                         ::testing::Values(ScopeCase{"ChannelPanOffAuxSendsOn", false, true, true,
                                                     OrvennaCore::AuxBusMode, false, true, true},
                                           ScopeCase{"AuxSendsOff", true, false, true,
                                                     OrvennaCore::AuxBusMode, true, false, false},
                                           ScopeCase{"GroupBusFollowsGroupFlagOff", true, true, false,
                                                     OrvennaCore::GroupBusMode, true, false, true},
                                           ScopeCase{"GroupBusFollowsGroupFlagOn", true, false, true,
                                                     OrvennaCore::GroupBusMode, true, true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// The same send and snapshot are recalled twice with only the bus mode changed in between, so a
// mode remembered from the binding would fail the second half.
TEST_F(PanAndBusSendLoaderTest, BusModeAtEachRecallDecidesTheSendFlag)
{
    const quint16 number = quint16(send->channelNumber());
    setChannelFlag(0, number, &IChannelLoadScopeData::setLoadBusGroupSendData, false);
    setSendBusMode(OrvennaCore::GroupBusMode);
    sendLoader.load(send, {Bound, false, false});
    sendRecords->store(send, Recalled, StoredSend);

    sendLoader.load(send, {Recalled, false, true});
    EXPECT_TRUE(sendShows(send, LiveSend));
    EXPECT_TRUE(sendRecordHolds(sendRecords->record(send, Recalled)->values(), LiveSend));

    setSendBusMode(OrvennaCore::AuxBusMode);
    // Stored again because the blocked recall above has replaced the record with the live values.
    sendRecords->store(send, Recalled, StoredSend);
    sendLoader.load(send, {Recalled, false, true});
    // The aux flag was never changed, and a new row starts with its flags set, so on an aux bus
    // the recall goes through.
    EXPECT_TRUE(sendShows(send, StoredSend));
}

TEST_F(PanAndBusSendLoaderTest, PanLinkedIsNeverReadNorWritten)
{
    sendRecords->store(send, 0, StoredSend);
    sendLoader.load(send, {Bound, false, false});
    sendRecords->store(send, Recalled, StoredSend);
    sendLoader.load(send, {Recalled, false, true});
    // Live edits after the recall make the loader write as well, so the access logs cover writing
    // and not just reading.
    send->setGainInAuxMode(-3.0f);
    send->setEnabledInGroupMode(true);

    for (quint64 snapshot : {quint64(0), Bound, Recalled}) {
        const auto record = sendRecords->record(send, snapshot);
        ASSERT_TRUE(record);
        const auto accesses = record->accesses();
        // The log holds plain character pointers, so they are turned into strings to compare the
        // text and not the addresses.
        EXPECT_EQ(std::count_if(accesses.begin(), accesses.end(),
                                [](const char *field) { return std::string(field) == "panLinked"; }),
                  0);
    }
    // The edit reached the records of snapshot 2 and 0, which shows that they were in use and that
    // the zero count above means something.
    EXPECT_FLOAT_EQ(sendRecords->record(send, Recalled)->values().gainInAuxMode, -3.0f);
    EXPECT_FLOAT_EQ(sendRecords->record(send, 0)->values().gainInAuxMode, -3.0f);
}

TEST_F(PanAndBusSendLoaderTest, SendPanIsLoadedAfterTheSendWithItsContext)
{
    // No pan record is stored beforehand, so those found below were made by this load through the
    // send loader.
    sendLoader.load(send, {Recalled, false, false});
    EXPECT_TRUE(panRecords->record(send->panner(), Recalled));
    EXPECT_TRUE(panRecords->record(send->panner(), 0));
    // The pan loader looks up the loaded snapshot first and then snapshot 0, once each.
    EXPECT_THAT(panRecords->lookups(), ::testing::ElementsAre(Recalled, 0));
}

} // namespace
