/*
 * Runs the bank and channel placement repositories against a real database, looking at both the
 * records in memory and the SQL they cause. Tests seed rows or create records, act through the
 * repositories, and then check which statements were written. Wherever stored rows are read back
 * with ints(), drain() is called first.
 */
#include "tests/database/RepositoryTestSupport.h"

#include "database/tables/IBankData.h"
#include "database/tables/IUiChannelData.h"

#include <gtest/gtest.h>

using namespace DatabaseTest;
using namespace Orvenna::Database;

namespace {

using BankRepositoryTest = RepositoryFixture;

TEST_F(BankRepositoryTest, BanksListTheMasterFirstThenByIndexThenTheNewOnes)
{
    seed("INSERT INTO UiBanks (id, bankNumber, bankIndex, name, masterBank) VALUES (1, 10, 2, 'c', 0),"
         " (2, 11, 0, 'a', 0), (3, 12, 5, 'master', 1), (4, 13, 1, 'b', 0)");
    repositories.banks->createBank(0, 14, QStringLiteral("new"), false);
    QStringList names;
    for (const auto &bank : repositories.banks->banks())
        names << bank.lock()->name();
    // The master leads despite its index of 5. The new bank comes last although its index is 0,
    // because it was created after the stored ones were loaded.
    EXPECT_EQ(names, (QStringList{"master", "a", "b", "c", "new"}));
}

TEST_F(BankRepositoryTest, CreateWritesItsValuesInTheInsertAndNoUpdate)
{
    const auto bank = repositories.banks->createBank(3, 7, QStringLiteral("Drums"), true).lock();
    ASSERT_TRUE(bank);
    EXPECT_TRUE(database.writes("UPDATE").empty());
    drain();
    // Both columns are packed into one number: index 3 and the master flag 1 give 31.
    EXPECT_EQ(ints("SELECT bankIndex * 10 + masterBank FROM UiBanks WHERE bankNumber = 7 AND name = 'Drums'"),
              std::vector<std::int64_t>{31});

    // Setting the name it already has writes nothing; only the real change to "Kit" causes an
    // UPDATE.
    bank->setName(QStringLiteral("Drums"));
    EXPECT_TRUE(database.writes("UPDATE").empty());
    bank->setName(QStringLiteral("Kit"));
    EXPECT_EQ(database.writes("UPDATE UiBanks").size(), 1u);
}

TEST_F(BankRepositoryTest, RemoveBankDeletesByNumberAndIgnoresUnknownNumbers)
{
    seed("INSERT INTO UiBanks (id, bankNumber, bankIndex, name, masterBank) VALUES (1, 4, 0, 'a', 0),"
         " (2, 4, 1, 'twin', 0)");
    repositories.banks->removeBank(5);
    // 65540 has 4 as its low 16 bits, so a truncated comparison would remove bank 4.
    repositories.banks->removeBank(4 + 65536);
    EXPECT_TRUE(database.writes("DELETE").empty());

    repositories.banks->removeBank(4);
    EXPECT_EQ(database.writes("DELETE FROM UiBanks WHERE bankNumber = :bankNumber").size(), 1u);
    const auto left = repositories.banks->banks();
    ASSERT_EQ(left.size(), 1u);
    // In memory only the first match goes, while the DELETE by number clears both rows from the
    // table.
    EXPECT_EQ(left[0].lock()->name(), QStringLiteral("twin"));
    drain();
    EXPECT_EQ(ints("SELECT count(*) FROM UiBanks"), std::vector<std::int64_t>{0});
}

TEST_F(BankRepositoryTest, StoredNumbersAboveSixteenBitsKeepTheirLowBits)
{
    // 65539 is 65536 + 3 and 65541 is 65536 + 5, so the records answer to 3 and 5.
    seed("INSERT INTO UiBanks (id, bankNumber, bankIndex, name, masterBank) VALUES (1, 65539, 0, 'a', 0);"
         "INSERT INTO UiChannels (id, channelNumber, channelType, indexInBank, assignedBankNumber, "
         "pinnedIndex)"
         " VALUES (1, 65541, 0, 1, 2, 3)");
    EXPECT_EQ(repositories.banks->banks().at(0).lock()->bankNumber(), 3);
    const auto channel = repositories.uiChannels->channelData(5, 0).lock();
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->assignedBankNumber(), 2);
}

TEST_F(BankRepositoryTest, ChannelPlacementsStartOutsideEveryBankUnlessTheInitialiserSetsThem)
{
    EXPECT_FALSE(repositories.uiChannels->hasChannelData());
    const auto plain = repositories.uiChannels->createChannelData(1, 0, {}).lock();
    // The same channel and type give a second record, not the existing one; the lookup below
    // returns the first. The initialiser's values go into the INSERT, so no UPDATE follows.
    const auto placed = repositories.uiChannels
                            ->createChannelData(1, 0,
                                                [](OrvennaDatabase::IUiChannelData &record) {
                                                    record.setIndexInBank(4);
                                                    record.setAssignedBankNumber(2);
                                                })
                            .lock();
    ASSERT_TRUE(plain && placed);
    EXPECT_NE(plain, placed);
    EXPECT_EQ(plain->indexInBank(), -1);
    EXPECT_EQ(plain->pinnedIndex(), -1);
    EXPECT_EQ(plain->assignedBankNumber(), -1);
    EXPECT_TRUE(repositories.uiChannels->hasChannelData());
    EXPECT_EQ(repositories.uiChannels->channelData(1, 0).lock(), plain);
    EXPECT_TRUE(database.writes("UPDATE").empty());
    drain();
    // An unplaced record packs to -1 * 10 - 1 = -11, the placed one to 4 * 10 + 2 = 42.
    EXPECT_EQ(ints("SELECT indexInBank * 10 + assignedBankNumber FROM UiChannels ORDER BY id"),
              (std::vector<std::int64_t>{-11, 42}));
}

} // namespace
