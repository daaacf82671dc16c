#include "tests/ui/LayoutFixture.h"

#include <QSignalSpy>

using namespace UserInterface;

namespace {

class ChannelAssignerTest : public UiTest::LayoutTest
{
protected:
    // Rows of the session's channel list by kind.
    Channel *matrix(int number) const { return channel(84 + number); }
    Channel *controlGroup(int coreNumber) const { return channel(93 + coreNumber); }
    Channel *solo(int number) const { return channel(102 + number); }

    void expectPlaced(Channel *placed, int bank, int index) const
    {
        EXPECT_EQ(placed->bankIndex(), bank) << placed->name().toStdString();
        EXPECT_EQ(placed->indexInBank(), index) << placed->name().toStdString();
        ChannelBank *holder = banksByNumber(bank);
        ASSERT_NE(holder, nullptr) << bank;
        EXPECT_EQ(holder->channelAt(index), placed) << placed->name().toStdString();
    }

    ChannelBank *banksByNumber(int number) const
    {
        if (console.masterBank() && console.masterBank()->bankNumber() == number)
            return console.masterBank();
        return banks->bankWithNumber(number);
    }
};

TEST_F(ChannelAssignerTest, ASessionWithoutLayoutGetsTwelveBanksAndTheDefaultPlacesOfItsConsoleType)
{
    const struct Place
    {
        Channel *channel;
        int bank0;
        int index0;
        int bank1;
        int index1;
    } places[] = {
        {input(10), 0, 9, 0, 9},     {input(11), 1, 0, 1, 0},       {input(21), 2, 0, 3, 0},
        {input(41), 4, 0, 6, 0},     {layer.bus(11), 9, 0, 8, 0},   {layer.bus(21), 11, 0, 11, 0},
        {channel(84), 11, 9, 11, 4}, {matrix(3), 6, 2, 10, 2},      {solo(1), 6, 8, 10, 8},
        {solo(2), 6, 9, 10, 9},      {controlGroup(0), 8, 1, 2, 1}, {controlGroup(9), 8, 0, 2, 0},
    };
    for (const auto consoleType :
         {Orvenna::UI::IConsoleSettings::TervaneZorlo, Orvenna::UI::IConsoleSettings::TervaneQesk}) {
        SCOPED_TRACE(consoleType);
        bankRecords->replaceAll();
        channelRecords->replaceAll();
        settings.setConsoleType(consoleType);
        int loadingFinished = 0;
        const auto finished =
            QObject::connect(&assigner, &IChannelAssigner::channelLoadingFinished, &owner, [&] {
                ++loadingFinished;
                for (int row = 0; row < banks->count(); ++row)
                    EXPECT_TRUE(banks->bankAt(row)->isEmpty());
            });
        assign();
        QObject::disconnect(finished);
        EXPECT_EQ(loadingFinished, 1);

        ASSERT_EQ(banks->count(), 12);
        EXPECT_EQ(console.masterBank(), nullptr);
        for (int row = 0; row < 12; ++row) {
            EXPECT_EQ(banks->bankAt(row)->bankNumber(), row);
            EXPECT_EQ(banks->bankAt(row)->bankIndex(), row);
            EXPECT_FALSE(banks->bankAt(row)->masterBank());
        }
        for (Channel *each : layer.channels->channels())
            EXPECT_EQ(each->pinnedIndex(), -1);
        for (const Place &place : places) {
            const bool first = consoleType == Orvenna::UI::IConsoleSettings::TervaneZorlo;
            expectPlaced(place.channel, first ? place.bank0 : place.bank1,
                         first ? place.index0 : place.index1);
        }
        EXPECT_TRUE(console.unusedChannels()->channels().isEmpty());
        EXPECT_EQ(channelRecords->created, layer.channels->count() * (consoleType + 1));
    }
}

TEST_F(ChannelAssignerTest, StoredPlacementsThatCannotBeHonouredEndUnusedAndAreStoredSo)
{
    for (quint16 number = 0; number < 3; ++number)
        bankRecords->store(number, number);
    bankRecords->store(3, 22, true);
    auto kept = channelRecords->store(1, OrvennaCore::InputChannelType, 0, 3);
    auto taken = channelRecords->store(2, OrvennaCore::InputChannelType, 0, 3);
    auto gone = channelRecords->store(3, OrvennaCore::InputChannelType, 9, 0);
    for (const auto &pin : {std::pair<int, int>{5, 5}, {6, 2}, {7, 9}})
        channelRecords->store(quint16(pin.first), OrvennaCore::InputChannelType, -1, -1, pin.second);
    auto inMaster = channelRecords->store(8, OrvennaCore::InputChannelType, 3, 4);

    assign();

    expectPlaced(input(1), 0, 3);
    EXPECT_EQ(taken->assignedBankNumber(), -1);
    EXPECT_EQ(taken->indexInBank(), -1);
    EXPECT_EQ(gone->assignedBankNumber(), -1);
    const QList<Channel *> &unused = console.unusedChannels()->channels();
    EXPECT_TRUE(unused.contains(input(2)));
    EXPECT_TRUE(unused.contains(input(3)));
    EXPECT_FALSE(unused.contains(input(1)));
    // Input 4 had no record: it gets one outside every bank.
    auto created = channelRecords->record(4, OrvennaCore::InputChannelType);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->assignedBankNumber(), -1);
    EXPECT_EQ(created->indexInBank(), -1);
    EXPECT_EQ(created->pinnedIndex(), -1);
    EXPECT_TRUE(unused.contains(input(4)));
    EXPECT_LT(unused.indexOf(input(2)), unused.indexOf(input(3)));

    EXPECT_EQ(console.pinnedChannels()->channels(), (QList<Channel *>{input(6), input(5), input(7)}));
    EXPECT_EQ(input(6)->pinnedIndex(), 0);
    EXPECT_EQ(input(5)->pinnedIndex(), 1);
    EXPECT_EQ(input(7)->pinnedIndex(), 2);

    ASSERT_NE(console.masterBank(), nullptr);
    EXPECT_EQ(console.masterBank()->bankNumber(), 3);
    EXPECT_EQ(console.masterBank()->bankIndex(), 22);
    EXPECT_EQ(banks->bankWithNumber(3), nullptr);
    EXPECT_EQ(banks->count(), 3);
    expectPlaced(input(8), 3, 4);
    Q_UNUSED(kept)
    Q_UNUSED(inMaster)
}

TEST_F(ChannelAssignerTest, TheNextLoadLeavesTheOutgoingSessionsRecordsAsStored)
{
    bankRecords->store(0, 0);
    bankRecords->store(1, 1);
    auto master = bankRecords->store(2, 22, true);
    auto pinned = channelRecords->store(1, OrvennaCore::InputChannelType, -1, -1, 4);
    auto placed = channelRecords->store(2, OrvennaCore::InputChannelType, 0, 1);
    assign();
    ASSERT_EQ(pinned->pinnedIndex(), 0);

    // Another session is opened: the old records belong to the file that was left.
    bankRecords->replaceAll();
    channelRecords->replaceAll();
    session.setLoading(true);
    assign();
    session.setLoading(false);

    EXPECT_TRUE(master->masterBank());
    EXPECT_EQ(master->bankIndex(), 22);
    EXPECT_EQ(pinned->pinnedIndex(), 0);
    EXPECT_EQ(placed->assignedBankNumber(), 0);
    EXPECT_EQ(placed->indexInBank(), 1);
    EXPECT_EQ(banks->count(), 12);
    EXPECT_TRUE(console.pinnedChannels()->channels().isEmpty());
}

TEST_F(ChannelAssignerTest, EqualPinnedPositionsKeepTheirListOrder)
{
    for (quint16 number = 0; number < 3; ++number)
        bankRecords->store(number, number);
    for (int n : {9, 3, 6})
        channelRecords->store(quint16(n), OrvennaCore::InputChannelType, -1, -1, 1);
    assign();
    EXPECT_EQ(console.pinnedChannels()->channels(), (QList<Channel *>{input(3), input(6), input(9)}));
}

TEST_F(ChannelAssignerTest, AFullBankSendsTheRestToTheUnusedChannels)
{
    for (quint16 number = 0; number < 3; ++number)
        bankRecords->store(number, number);
    // Eleven channels claim bank 1; slot 0 twice, so one is refused there and the bank fills.
    for (int n = 1; n <= 10; ++n)
        channelRecords->store(quint16(n), OrvennaCore::InputChannelType, 1, n - 1);
    channelRecords->store(11, OrvennaCore::InputChannelType, 1, 0);
    assign();
    EXPECT_TRUE(banks->bankWithNumber(1)->isFull());
    EXPECT_EQ(input(11)->bankIndex(), -1);
    EXPECT_TRUE(console.unusedChannels()->containsChannel(input(11)));
}

} // namespace
