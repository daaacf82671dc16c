#include "tests/ui/BlockTestSupport.h"

#include "ui/channels/blocks/Pan.h"
#include "ui/channels/sends/ChannelBusSend.h"
#include "ui/channels/sends/ChannelBusSends.h"
#include "ui/channels/sends/FilteredChannelBusSends.h"

#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSends.h"
#include "model/channels/IBusChannel.h"

#include <QSignalSpy>

namespace {

using UiBlocksTest::CheckedModel;
using UserInterface::ChannelBusSend;
using UserInterface::ChannelBusSends;

class BusSendsTest : public UiBlocksTest::ConsoleBlocksTest
{
protected:
    BusSendsTest() : sends(factories.sendLists.create(input(0)->busSends(), input(0))) {}

    OrvennaCore::IChannelBusSend *coreSend(int index) const
    {
        return input(0)->busSends()->sendAt(quint16(index));
    }
    void setBusMode(int bus, OrvennaCore::BusMode mode)
    {
        console->session()->busChannels().at(bus)->setBusMode(mode);
    }
    // Sends to the first buses; switched off, as a fresh session leaves them.
    void switchOffAll()
    {
        for (int i = 0; i < sends->rowCount(); ++i)
            sends->itemAt(i)->setEnabled(false);
    }

    ChannelBusSends *sends;
};

TEST_F(BusSendsTest, RaisingASendFromTheFloorSwitchesItOnFirst)
{
    ChannelBusSend *send = sends->itemAt(0);
    ASSERT_FALSE(send->isSendingToGroupBus());
    const struct
    {
        float to;
        bool on;
    } cases[] = {{-80.0f, true}, {-95.0f, false}};
    for (const auto &c : cases) {
        send->setEnabled(false);
        coreSend(0)->setGain(-90.0f);
        bool onBeforeTheLevel = false;
        QMetaObject::Connection watch = QObject::connect(send, &ChannelBusSend::gainChanged, send,
                                                         [&] { onBeforeTheLevel = send->enabled(); });
        send->setLevel(c.to);
        QObject::disconnect(watch);
        EXPECT_FLOAT_EQ(send->level(), c.to);
        EXPECT_EQ(send->enabled(), c.on) << c.to;
        EXPECT_EQ(onBeforeTheLevel, c.on) << "switched on before the level is written";
    }

    send->setEnabled(false);
    send->checkGainLevelToEnableSend(0.5f, 0.5f);
    EXPECT_FALSE(send->enabled());
    send->checkGainLevelToEnableSend(0.6f, 0.5f);
    EXPECT_TRUE(send->enabled());
}

TEST_F(BusSendsTest, ASnapshotLoadDefersTheRecountToItsEnd)
{
    CheckedModel checked(sends);
    switchOffAll();
    QSignalSpy enabledAux(sends, &ChannelBusSends::numberOfEnabledAuxSendsChanged);
    QSignalSpy auxCount(sends, &ChannelBusSends::numberOfAuxSendsChanged);
    assembly.state.beginSnapshotLoad();
    for (int i = 0; i < 10; ++i)
        sends->itemAt(i)->setEnabled(true);
    EXPECT_EQ(enabledAux.count(), 0);
    EXPECT_EQ(sends->numberOfEnabledAuxSends(), 0);
    assembly.state.endSnapshotLoad();
    EXPECT_EQ(enabledAux.count(), 1);
    EXPECT_EQ(sends->numberOfEnabledAuxSends(), 10);
}

TEST_F(BusSendsTest, HasBusAssignsChangesOnlyAcrossZero)
{
    for (int bus = 0; bus < 3; ++bus)
        setBusMode(bus, OrvennaCore::GroupBusMode);
    switchOffAll();
    QSignalSpy has(sends, &ChannelBusSends::hasBusAssignsChanged);
    const struct
    {
        QVector<int> enabled;
        int assigns;
        int announced;
    } steps[] = {{{0, 1}, 2, 1}, {{0, 1, 2}, 3, 1}, {{0}, 1, 1}, {{}, 0, 2}};
    for (const auto &step : steps) {
        for (int bus = 0; bus < 3; ++bus)
            sends->itemAt(bus)->setEnabled(step.enabled.contains(bus));
        EXPECT_EQ(sends->numberOfBusAssigns(), step.assigns);
        EXPECT_EQ(has.count(), step.announced);
    }
}

TEST_F(BusSendsTest, AGroupModeBusMovesItsSendBetweenTheFilters)
{
    CheckedModel checkedAux(sends->auxSends());
    CheckedModel checkedGroups(sends->groupAssigns());
    UserInterface::FilteredChannelBusSends *aux = sends->auxSends();
    UserInterface::FilteredChannelBusSends *groups = sends->groupAssigns();
    sends->itemAt(0)->setEnabled(!sends->itemAt(0)->enabled());
    const int auxBefore = aux->count();
    const int groupsBefore = groups->count();
    QSignalSpy auxCount(aux, &UserInterface::FilteredChannelBusSends::countChanged);

    setBusMode(0, OrvennaCore::GroupBusMode);
    EXPECT_EQ(aux->count(), auxBefore - 1);
    EXPECT_EQ(groups->count(), groupsBefore + 1);
    EXPECT_GE(auxCount.count(), 1);
    EXPECT_EQ(groups->sendAt(0), sends->itemAt(0));
    EXPECT_EQ(aux->sendAt(aux->count()), nullptr);
    EXPECT_EQ(sends->itemAt(-1), nullptr);
    EXPECT_EQ(sends->itemAt(sends->rowCount()), nullptr);
}

// The filtered lists are made when a strip or a setup view first asks for them: buses that went
// to group mode before then are in the group list, and later moves still reach both.
TEST_F(BusSendsTest, FilteredListsFirstAskedForAfterBusesMovedListTheirSends)
{
    setBusMode(0, OrvennaCore::GroupBusMode);
    setBusMode(2, OrvennaCore::GroupBusMode);
    UserInterface::FilteredChannelBusSends *aux = sends->auxSends();
    UserInterface::FilteredChannelBusSends *groups = sends->groupAssigns();
    CheckedModel checkedAux(aux);
    CheckedModel checkedGroups(groups);
    EXPECT_EQ(sends->auxSends(), aux);
    EXPECT_EQ(sends->groupAssigns(), groups);
    const auto expectLists = [&](const char *when) {
        QList<ChannelBusSend *> auxExpected;
        QList<ChannelBusSend *> groupsExpected;
        for (int i = 0; i < sends->rowCount(); ++i)
            (sends->itemAt(i)->isSendingToGroupBus() ? groupsExpected : auxExpected).append(sends->itemAt(i));
        ASSERT_EQ(aux->count(), auxExpected.size()) << when;
        ASSERT_EQ(groups->count(), groupsExpected.size()) << when;
        for (int i = 0; i < auxExpected.size(); ++i)
            EXPECT_EQ(aux->sendAt(i), auxExpected.at(i)) << when << " aux row " << i;
        for (int i = 0; i < groupsExpected.size(); ++i)
            EXPECT_EQ(groups->sendAt(i), groupsExpected.at(i)) << when << " group row " << i;
    };
    ASSERT_TRUE(sends->itemAt(0)->isSendingToGroupBus());
    ASSERT_FALSE(sends->itemAt(1)->isSendingToGroupBus());
    EXPECT_EQ(groups->sendAt(0), sends->itemAt(0));
    expectLists("first asked for");
    const int groupsBefore = groups->count();

    QSignalSpy groupCount(groups, &UserInterface::FilteredChannelBusSends::countChanged);
    setBusMode(1, OrvennaCore::GroupBusMode);
    EXPECT_GE(groupCount.count(), 1);
    EXPECT_EQ(groups->count(), groupsBefore + 1);
    expectLists("after a later move");
}

TEST_F(BusSendsTest, AggregateSafeWritesSignalOnlyWhenTheAggregateMoves)
{
    ASSERT_FALSE(sends->safeEnabled());
    sends->itemAt(0)->setSafeEnabled(true);
    EXPECT_TRUE(sends->itemAt(0)->pan() == nullptr || sends->itemAt(0)->pan()->safeEnabled());
    QSignalSpy aux(sends, &ChannelBusSends::safeEnabledForAuxSendsChanged);
    sends->setSafeEnabledForAuxSends(true);
    EXPECT_EQ(aux.count(), 0);
    for (int i = 0; i < sends->rowCount(); ++i) {
        if (!sends->itemAt(i)->isSendingToGroupBus()) {
            EXPECT_TRUE(sends->itemAt(i)->safeEnabled()) << i;
        }
    }
    QSignalSpy all(sends, &ChannelBusSends::safeEnabledChanged);
    sends->setSafeEnabled(false);
    EXPECT_EQ(all.count(), 1);
    EXPECT_FALSE(sends->safeEnabled());
}

} // namespace
