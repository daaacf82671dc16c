/*
 * Checks how channel banks hold channels, how they are numbered, ordered, added and removed, what
 * happens to the list when one becomes the master, and how selection walks through them. The tests
 * build banks with addStoredBank and place, act on the list, the manager or the console, and then
 * compare the visible order with the stored records and the signals sent.
 */
#include "tests/ui/LayoutFixture.h"

#include <QPersistentModelIndex>
#include <QSignalSpy>

using namespace UserInterface;

namespace {

class BanksTest : public UiTest::LayoutTest
{
protected:
    QList<ushort> bankNumbers() const
    {
        QList<ushort> numbers;
        for (ChannelBank *bank : banks->banks())
            numbers.append(bank->bankNumber());
        return numbers;
    }

    // Each listed bank must carry its row as its index, both in the live object and in its record,
    // so a stale index in either fails here. The master bank isn't listed and escapes this check.
    void expectIndexesAreRows()
    {
        for (int row = 0; row < banks->count(); ++row) {
            EXPECT_EQ(banks->bankAt(row)->bankIndex(), row);
            EXPECT_EQ(bankRecords->record(banks->bankAt(row)->bankNumber())->bankIndex(), row);
        }
    }
};

TEST_F(BanksTest, ABankAlwaysShowsItsSlotsAndPlacesChannelsByTheirOwnIndex)
{
    ChannelBank *bank = addStoredBank(4);
    UiTest::testModel(bank);
    for (int n = 1; n <= 3; ++n)
        place(input(n), -1, -1);
    QSignalSpy changed(bank, &QAbstractItemModel::dataChanged);
    // The slots are filled as 7, 2, 4, so insertion order and slot order differ, which the
    // firstChannel and lastChannel checks at the end rely on.
    EXPECT_TRUE(bank->insertRow(7, input(1)));
    EXPECT_TRUE(bank->insertRow(2, input(2)));
    EXPECT_TRUE(bank->insertRow(4, input(3)));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(bank->rowCount(), 10);
    EXPECT_EQ(bank->channelAt(7), input(1));
    EXPECT_EQ(input(1)->indexInBank(), 7);
    EXPECT_EQ(input(1)->bankIndex(), 4);
    EXPECT_EQ(bank->data(bank->index(7), ChannelBank::ChannelRole).value<Channel *>(), input(1));
    for (int role = ChannelBank::ChannelRole; role <= ChannelBank::MembersRole; ++role)
        EXPECT_FALSE(bank->data(bank->index(0), role).isValid()) << role;

    place(input(4), -1, -1);
    // Slot 4 is taken, and slot 10 further down is past the last row, 9. Both inserts are refused,
    // and the first must leave both channels as they were.
    EXPECT_FALSE(bank->insertRow(4, input(4)));
    EXPECT_EQ(bank->channelAt(4), input(3));
    EXPECT_EQ(input(4)->indexInBank(), -1);
    EXPECT_FALSE(bank->insertRow(10, input(4)));

    UiTest::LogCapture log;
    EXPECT_FALSE(bank->insertRow(0, nullptr));
    EXPECT_TRUE(log.contains("NULL Channel object"));
    EXPECT_EQ(bank->removeRow(0), nullptr);
    EXPECT_EQ(bank->removeRow(2), input(2));
    EXPECT_EQ(input(2)->indexInBank(), -1);
    EXPECT_EQ(input(2)->bankIndex(), -1);
    // Insertion order, not slot order.
    EXPECT_EQ(bank->firstChannel(), input(1));
    // Channel 3 sits in slot 4, before channel 1 in slot 7, so going by slots would swap these two
    // answers.
    EXPECT_EQ(bank->lastChannel(), input(3));
}

TEST_F(BanksTest, SwitchingBanksExchangesTwoAndKeepsPersistentIndexesOnTheirBanks)
{
    // from and to are rows, while order lists bank numbers. The two rows trade places: 0 and 3
    // turn 0, 1, 2, 3 into 3, 1, 2, 0, where moving one bank would give 1, 2, 3, 0. A row with
    // itself and a row past the end change nothing.
    const struct
    {
        int from;
        int to;
        QList<ushort> order;
    } cases[] = {{0, 3, {3, 1, 2, 0}}, {3, 0, {3, 1, 2, 0}}, {1, 2, {0, 2, 1, 3}}, {0, 2, {2, 1, 0, 3}},
                 {1, 3, {0, 3, 2, 1}}, {2, 2, {0, 1, 2, 3}}, {0, 4, {0, 1, 2, 3}}};
    for (const auto &c : cases) {
        banks->clear();
        bankRecords->replaceAll();
        for (quint16 number = 0; number < 4; ++number)
            addStoredBank(number);
        QList<QPersistentModelIndex> rows;
        for (int row = 0; row < 4; ++row)
            rows.append(QPersistentModelIndex(banks->index(row)));
        banks->switchBankPositions(c.from, c.to);
        EXPECT_EQ(bankNumbers(), c.order) << c.from << " " << c.to;
        // Index n was taken on bank n, so following it to its present row must find bank n again.
        // After 0 and 3 trade places, the index for bank 0 reports row 3.
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(banks->bankAt(rows.at(row).row())->bankNumber(), row) << c.from << " " << c.to;
        expectIndexesAreRows();
    }
}

TEST_F(BanksTest, AddedBanksTakeTheSmallestFreeNumberUpToTheLargestCount)
{
    for (quint16 number : {0, 1, 3})
        addStoredBank(number);
    QSignalSpy count(&bankManager, &BankManager::bankCountChanged);
    bankManager.addBank();
    // The smallest gap in 0, 1, 3 is 2. The new bank still goes to the end, so number 2 gets index
    // 3.
    EXPECT_EQ(bankNumbers(), (QList<ushort>{0, 1, 3, 2}));
    EXPECT_EQ(count.count(), 1);
    ASSERT_NE(bankRecords->record(2), nullptr);
    EXPECT_EQ(bankRecords->record(2)->bankIndex(), 3);
    expectIndexesAreRows();

    while (bankManager.bankCount() < 12)
        bankManager.addBank();
    // A thirteenth bank is refused without a signal; the 9 signals below are the additions from 3
    // banks up to 12.
    bankManager.addBank();
    EXPECT_EQ(bankManager.bankCount(), 12);
    EXPECT_EQ(count.count(), 9);
}

TEST_F(BanksTest, RemovingABankMovesExactlyItsChannelsToTheUnassignedOnes)
{
    for (quint16 number = 0; number < 6; ++number)
        addStoredBank(number);
    place(input(1), 5, 0);
    place(input(2), 4, 0);
    place(input(7), 5, 3);
    place(input(30), 5, 9);
    QSignalSpy count(&bankManager, &BankManager::bankCountChanged);
    bankManager.removeBank(5);
    EXPECT_EQ(console.unusedChannels()->channels(), (QList<Channel *>{input(1), input(7), input(30)}));
    EXPECT_EQ(input(1)->bankIndex(), -1);
    EXPECT_EQ(input(1)->indexInBank(), 0);
    EXPECT_EQ(input(2)->bankIndex(), 4);
    EXPECT_EQ(bankRecords->record(5), nullptr);
    EXPECT_EQ(bankNumbers(), (QList<ushort>{0, 1, 2, 3, 4}));
    EXPECT_EQ(count.count(), 1);
}

TEST_F(BanksTest, RemoveBankIgnoresNumbersNoListedBankHasAndTheSmallestCount)
{
    for (quint16 number = 0; number < 4; ++number)
        addStoredBank(number);
    // Once it is the master, bank 7 leaves the list. It still exists and holds a channel, but
    // removeBank must treat its number as unknown.
    ChannelBank *master = addStoredBank(7);
    console.setMasterBank(master);
    bankManager.setMasterBank(master);
    place(input(1), 7, 0);
    QSignalSpy count(&bankManager, &BankManager::bankCountChanged);
    bankManager.removeBank(7);
    bankManager.removeBank(99);
    bankManager.removeBank(-1);
    EXPECT_EQ(count.count(), 0);
    EXPECT_NE(bankRecords->record(7), nullptr);
    EXPECT_EQ(input(1)->bankIndex(), 7);
    EXPECT_TRUE(console.unusedChannels()->channels().isEmpty());

    // Four banks are listed, so the first removal leaves three. The calls for 2 and then 1 are
    // refused at that count.
    bankManager.removeBank(3);
    bankManager.removeBank(2);
    EXPECT_EQ(bankManager.bankCount(), 3);
    bankManager.removeBank(1);
    EXPECT_EQ(bankManager.bankCount(), 3);
    EXPECT_NE(bankRecords->record(1), nullptr);
}

TEST_F(BanksTest, AHandlerMayWriteTheMasterBankWhileTheManagerSignals)
{
    for (quint16 number = 0; number < 4; ++number)
        addStoredBank(number);
    ChannelBank *first = banks->bankAt(0);
    int handled = 0;
    QObject::connect(&bankManager, &BankManager::bankCountChanged, &owner, [&] {
        // The signal from addBank sets bank 0 and the one from removeBank sets null, so each
        // nested write is a change and the master ends as null.
        bankManager.setMasterBank(handled % 2 ? nullptr : first);
        ++handled;
    });
    QObject::connect(&bankManager, &BankManager::masterBankChanged, &owner,
                     [&] { EXPECT_GE(bankManager.bankCount(), 3); });
    bankManager.addBank();
    bankManager.removeBank(1);
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(bankManager.masterBank(), nullptr);
}

TEST_F(BanksTest, TheMasterBankLeavesTheListAndComesBackAtTheEnd)
{
    for (quint16 number = 0; number < 4; ++number)
        addStoredBank(number);
    ChannelBank *a = banks->bankAt(0);
    ChannelBank *b = banks->bankAt(1);
    QSignalSpy master(&console, &Console::masterBankChanged);
    console.setMasterBank(a);
    EXPECT_EQ(bankNumbers(), (QList<ushort>{1, 2, 3}));
    EXPECT_TRUE(a->masterBank());
    EXPECT_EQ(a->bankIndex(), 22);
    console.setMasterBank(a);
    EXPECT_EQ(master.count(), 1);

    console.setMasterBank(b);
    // Bank 1 leaves and bank 0 returns at the end, not at its old row, so 1, 2, 3 becomes 2, 3, 0.
    EXPECT_EQ(bankNumbers(), (QList<ushort>{2, 3, 0}));
    EXPECT_FALSE(a->masterBank());
    expectIndexesAreRows();

    console.setMasterBank(nullptr);
    EXPECT_EQ(bankNumbers(), (QList<ushort>{2, 3, 0, 1}));
    EXPECT_EQ(master.count(), 3);
    EXPECT_EQ(console.masterBank(), nullptr);
}

TEST_F(BanksTest, TheConsoleListsTheSessionsControlGroups)
{
    ASSERT_EQ(console.controlGroups()->length(), 10);
    EXPECT_EQ(console.controlGroups()->channel(0)->name(), "CG 1");
    EXPECT_EQ(console.controlGroups()->channel(9)->stripType(), OrvennaTypes::StripTypeControlGroup);
    // With a null second argument the control-group list still exists, with length 0.
    UserInterface::Console withoutSession(layer.console, nullptr, banks, nullptr, nullptr, &settings);
    EXPECT_EQ(withoutSession.controlGroups()->length(), 0);
}

TEST_F(BanksTest, ALoadStartClearsTheSelectionAndGivesTheMasterBackWithoutWritingItsRecord)
{
    for (quint16 number = 0; number < 4; ++number)
        addStoredBank(number);
    ChannelBank *a = banks->bankAt(0);
    console.setMasterBank(a);
    console.selectChannel(input(1));
    // Read after the set-up, so the comparison below sees only writes made by the load start.
    const int writes = bankRecords->writes.updates;
    QSignalSpy selection(&console, &Console::currentSelectionChanged);
    QSignalSpy master(&console, &Console::masterBankChanged);
    // Starting a load puts the master back into the list, which grows from 3 banks to 4.
    session.setLoading(true);
    EXPECT_EQ(console.currentSelection(), nullptr);
    EXPECT_EQ(console.masterBank(), nullptr);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(master.count(), 1);
    EXPECT_EQ(banks->count(), 4);
    // The outgoing session keeps its master bank as stored.
    EXPECT_TRUE(bankRecords->record(0)->masterBank());
    EXPECT_EQ(bankRecords->record(0)->bankIndex(), 22);
    EXPECT_EQ(bankRecords->writes.updates, writes);
    session.setLoading(false);
    EXPECT_EQ(selection.count(), 1);
}

TEST_F(BanksTest, NextAndPreviousChannelWalkTheBanksAndWrapToOccupiedSlots)
{
    ChannelBank *first = addStoredBank(0);
    ChannelBank *second = addStoredBank(1);
    ChannelBank *master = addStoredBank(2);
    const struct
    {
        ChannelBank *bank;
        int number;
        int slot;
    } placements[] = {{first, 1, 2},  {first, 2, 5},  {second, 3, 0},
                      {second, 4, 8}, {master, 5, 3}, {master, 6, 6}};
    for (const auto &p : placements) {
        place(input(p.number), -1, -1);
        ASSERT_TRUE(p.bank->insertRow(p.slot, input(p.number)));
    }
    console.setMasterBank(master);
    EXPECT_EQ(console.nextChannel(), nullptr);
    EXPECT_EQ(console.previousChannel(), nullptr);

    // The listed banks form one ring, 1, 2, 3, 4 and back to 1, passing over empty slots and from
    // bank to bank. The master bank is a ring of its own; with just 5 and 6 in it, next and
    // previous are the same channel.
    const struct
    {
        int selected;
        int next;
        int previous;
    } walks[] = {{1, 2, 4}, {2, 3, 1}, {3, 4, 2}, {4, 1, 3}, {5, 6, 6}, {6, 5, 5}};
    for (const auto &w : walks) {
        console.selectChannel(input(w.selected));
        EXPECT_EQ(console.nextChannel(), input(w.next)) << w.selected;
        EXPECT_EQ(console.previousChannel(), input(w.previous)) << w.selected;
    }

    // The wrap in the master bank goes to its lowest occupied slot, whatever the insertion order.
    Channel *early = input(7);
    place(early, -1, -1);
    // Channel 7 comes in last but takes slot 1, ahead of channel 5 in slot 3, so the step on from
    // channel 6 must land on 7.
    ASSERT_TRUE(master->insertRow(1, early));
    console.selectChannel(input(6));
    EXPECT_EQ(console.nextChannel(), early);
    console.selectChannel(early);
    EXPECT_EQ(console.previousChannel(), input(6));
}

} // namespace
