/*
 * Checks the socket info and gang repositories by seeding rows with SQL, calling a repository and
 * comparing the objects it returns, the statements that database recorded and the deletions the
 * two listeners received. The suites share RepositoryFixture, which supplies these parts. Rows are
 * seeded before a test's first look-up, and drain() runs before a test reads the table back,
 * because writes are queued. Results are weak references, so tests lock them before use.
 */
#include "tests/database/RepositoryTestSupport.h"

#include "model/io/ISocketInfo.h"
#include "model/records/IGangData.h"

#include <gtest/gtest.h>

using namespace DatabaseTest;
using namespace Orvenna::Database;
using Orvenna::Core::SocketInfoKey;

namespace {

using SocketInfoRepositoryTest = RepositoryFixture;

// Columns: id, socketInfoType, portType, portNumber, portDeviceType, deviceType, deviceNumber,
// cardType, cardNumber, socketType, socketHWNumber, socketNumber, socketControlMode.
std::string socketRow(int id, int infoType, int portType, int portNumber, int device, int card,
                      int socketType, int hwNumber)
{
    // The fixed device, card and port device values equal those in keyOf(), so a case differs from
    // its key by its arguments and by socketNumber.
    return "(" + std::to_string(id) + ", " + std::to_string(infoType) + ", " + std::to_string(portType) +
           ", " + std::to_string(portNumber) + ", 1, " + std::to_string(device) + ", 2, " +
           std::to_string(card) + ", 3, " + std::to_string(socketType) + ", " + std::to_string(hwNumber) +
           ", 9, 0)";
}

std::string socketRows(const std::vector<std::string> &rows)
{
    std::string sql =
        "INSERT INTO SocketInfo (id, socketInfoType, portType, portNumber, portDeviceType, deviceType,"
        " deviceNumber, cardType, cardNumber, socketType, socketHWNumber, socketNumber,"
        " socketControlMode) VALUES ";
    for (std::size_t i = 0; i < rows.size(); ++i)
        sql += (i ? ", " : "") + rows[i];
    return sql;
}

SocketInfoKey keyOf(int infoType, int portType, int portNumber, int device, int card, int socketType,
                    int hwNumber, bool portOnly = false)
{
    SocketInfoKey key;
    key.socketInfoType = infoType;
    key.portType = portType;
    key.portNumber = static_cast<quint16>(portNumber);
    key.portDeviceType = 1;
    key.deviceType = device;
    key.deviceNumber = 2;
    key.cardType = card;
    key.cardNumber = 3;
    key.socketType = socketType;
    key.socketHWNumber = static_cast<quint16>(hwNumber);
    // The seeded rows hold 9 here, so each match with a seeded row shows that find() does not
    // compare socketNumber.
    key.socketNumber = 4;
    key.matchPortOnly = portOnly;
    return key;
}

struct FindCase
{
    // Also becomes the last part of the test's name, so it must be unique in the suite and hold
    // just letters, digits or underscores, as GoogleTest demands.
    const char *name;
    std::vector<std::string> rows;
    SocketInfoKey key;
    quint64 expectedId; // 0: no match
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const FindCase &c, std::ostream *out)
{
    *out << c.name;
}

class SocketInfoFindTest : public RepositoryFixture, public testing::WithParamInterface<FindCase>
{
};

TEST_P(SocketInfoFindTest, FindsTheFirstRowThatServesTheKey)
{
    seed(socketRows(GetParam().rows));
    const auto found = repositories.socketInfos->find(GetParam().key).lock();
    EXPECT_EQ(found ? found->id() : 0u, GetParam().expectedId);
}

// In the first case the key has type 2: row 1 of type 1 is passed over, row 2 of type 0 serves. A
// row of the key's own type has to agree on the card, hence no match for 0 against 7, while socket
// type 0 against 8 does no harm. Port-only keys accept device 60 and card 70 against 6 and 7, but
// not hardware number 3 against 2. Port number 65537 keeps 65537 - 65536 = 1 and so meets the key.
INSTANTIATE_TEST_SUITE_P(
    Keys, SocketInfoFindTest,
    testing::Values(
        FindCase{"TypeZeroRowServesAnyType",
                 {socketRow(1, 1, 5, 1, 6, 7, 8, 2), socketRow(2, 0, 5, 1, 6, 7, 8, 2)},
                 keyOf(2, 5, 1, 6, 7, 8, 2),
                 2},
        FindCase{"TypeZeroRowMustAgreeOnSocketType",
                 {socketRow(2, 0, 5, 1, 6, 7, 9, 2)},
                 keyOf(2, 5, 1, 6, 7, 8, 2),
                 0},
        FindCase{
            "OwnTypeNeedsDeviceAndCard", {socketRow(3, 2, 5, 1, 6, 0, 8, 2)}, keyOf(2, 5, 1, 6, 7, 8, 2), 0},
        FindCase{
            "OwnTypeIgnoresSocketType", {socketRow(3, 2, 5, 1, 6, 7, 0, 2)}, keyOf(2, 5, 1, 6, 7, 8, 2), 3},
        FindCase{"PortOnlyIgnoresDeviceAndCard",
                 {socketRow(4, 2, 2, 1, 60, 70, 8, 2)},
                 keyOf(2, 2, 1, 6, 7, 8, 2, true),
                 4},
        FindCase{"PortOnlyStillNeedsTheHardwareNumber",
                 {socketRow(4, 2, 2, 1, 60, 70, 8, 3)},
                 keyOf(2, 2, 1, 6, 7, 8, 2, true),
                 0},
        FindCase{"StoredPortNumbersKeepTheirLow16Bits",
                 {socketRow(5, 2, 5, 65537, 6, 7, 8, 2)},
                 keyOf(2, 5, 1, 6, 7, 8, 2),
                 5}),
    [](const testing::TestParamInfo<FindCase> &info) { return std::string(info.param.name); });

TEST_F(SocketInfoRepositoryTest, CreateStoresControlModeZeroAndItsChangeQueuesOneUpdate)
{
    const auto created = repositories.socketInfos->create(keyOf(1, 5, 1, 6, 7, 8, 2)).lock();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->socketControlMode(), 0);
    created->setSocketControlMode(2);
    // Setting the value it already has must not queue a second update.
    created->setSocketControlMode(2);
    EXPECT_EQ(database.writes("INSERT INTO SocketInfo").size(), 1u);
    EXPECT_EQ(database.writes("UPDATE SocketInfo").size(), 1u);
    drain();
    EXPECT_EQ(ints("SELECT socketControlMode FROM SocketInfo"), std::vector<std::int64_t>{2});
}

TEST_F(SocketInfoRepositoryTest, CreateOrUpdateRewritesElevenColumnsAndKeepsTheControlMode)
{
    seed(socketRows({socketRow(1, 1, 5, 1, 6, 7, 8, 2)}));
    const auto tracked = repositories.socketInfos->find(keyOf(1, 5, 1, 6, 7, 8, 2)).lock();
    ASSERT_TRUE(tracked);
    tracked->setSocketControlMode(3);
    // Drops the update queued by setSocketControlMode(3), which would otherwise make the count
    // below 2 instead of 1.
    database.clear();

    const auto updated =
        repositories.socketInfos->createOrUpdate(tracked, keyOf(2, 4, 9, 10, 11, 12, 13)).lock();
    // The tracked object is changed in place, so pointers held elsewhere see the new values;
    // control mode 3 survives, as keyOf() sets none.
    EXPECT_EQ(updated, tracked);
    EXPECT_EQ(updated->socketInfoType(), 2);
    EXPECT_EQ(updated->portNumber(), 9);
    EXPECT_EQ(updated->socketHWNumber(), 13);
    EXPECT_EQ(updated->socketControlMode(), 3);
    EXPECT_EQ(database.writes("UPDATE SocketInfo").size(), 1u);
    EXPECT_TRUE(database.writes("INSERT").empty());

    // An empty reference names no row to rewrite, so a new one is inserted and the tracked object
    // is left alone.
    const auto fresh = repositories.socketInfos->createOrUpdate({}, keyOf(1, 5, 1, 6, 7, 8, 2)).lock();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, tracked);
    EXPECT_EQ(database.writes("INSERT INTO SocketInfo").size(), 1u);
}

// A look-up after each change of the list: rows read, made, moved to another port and removed.
TEST_F(SocketInfoRepositoryTest, FindFollowsEveryChangeOfTheRows)
{
    seed(socketRows({socketRow(1, 1, 5, 1, 6, 7, 8, 2), socketRow(2, 0, 5, 1, 6, 7, 8, 2)}));
    auto &infos = *repositories.socketInfos;
    const auto idOf = [&infos](const SocketInfoKey &key) {
        const auto found = infos.find(key).lock();
        return found ? found->id() : 0u;
    };
    const SocketInfoKey own = keyOf(1, 5, 1, 6, 7, 8, 2);
    const SocketInfoKey other = keyOf(2, 5, 1, 6, 7, 8, 2);
    const SocketInfoKey moved = keyOf(1, 4, 9, 6, 7, 8, 2);
    // own meets row 1 by its type, other has type 2 and falls to row 2 of type 0, and moved names
    // port 4/9, where no row exists yet.
    EXPECT_EQ(idOf(own), 1u);
    EXPECT_EQ(idOf(other), 2u);
    EXPECT_EQ(idOf(moved), 0u);

    const auto made = infos.create(moved).lock();
    ASSERT_TRUE(made);
    EXPECT_EQ(idOf(moved), made->id());

    // The read row goes to another port: found there, no longer on its old one.
    const auto first = infos.find(own).lock();
    ASSERT_TRUE(first);
    // Row 1 leaves port 5/1 for 3/2, so the look-up has to lose it under the old port as well as
    // gain it under the new one.
    infos.createOrUpdate(first, keyOf(1, 3, 2, 6, 7, 8, 2));
    EXPECT_EQ(idOf(keyOf(1, 3, 2, 6, 7, 8, 2)), 1u);
    EXPECT_EQ(idOf(own), 2u) << "the row of type 0 serves the key now";

    infos.remove(made);
    EXPECT_EQ(idOf(moved), 0u);
    infos.removePort(5, 1);
    EXPECT_EQ(idOf(own), 0u);
    EXPECT_EQ(idOf(keyOf(1, 3, 2, 6, 7, 8, 2)), 1u);
    const auto again = infos.create(own).lock();
    ASSERT_TRUE(again);
    EXPECT_EQ(idOf(own), again->id());
}

TEST_F(SocketInfoRepositoryTest, RemovePortTellsEveryListenerOfEachRowAndQueuesOneDelete)
{
    // Rows 1, 3 and 5 lie on port 5/1. Rows 2 and 4 share only half of it, as 5/2 and 6/1, so
    // matching on the type or the number alone would remove too much.
    seed(socketRows({socketRow(1, 1, 5, 1, 6, 7, 10, 1), socketRow(2, 1, 5, 2, 6, 7, 8, 1),
                     socketRow(3, 1, 5, 1, 6, 7, 11, 2), socketRow(4, 1, 6, 1, 6, 7, 8, 1),
                     socketRow(5, 1, 5, 1, 6, 7, 12, 3)}));
    repositories.socketInfos->removePort(5, 1);

    // Pairs of row id and socket type, in row order; both listeners get one entry per row although
    // a single statement deletes the three rows.
    const std::vector<std::pair<std::uint64_t, int>> expected{{1, 10}, {3, 11}, {5, 12}};
    EXPECT_EQ(firstListener.deleted, expected);
    EXPECT_EQ(secondListener.deleted, expected);
    const auto deletes =
        database.writes("DELETE FROM SocketInfo WHERE portType = :portType AND portNumber = :portNumber");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(boundValue(deletes[0].bindings, ":portNumber").toInt(), 1);
    std::vector<quint64> kept;
    for (int port : {1, 2})
        for (const auto &info :
             repositories.socketInfos->socketInfosOfPort(port == 1 ? 6 : 5, port == 1 ? 1 : 2))
            kept.push_back(info.lock()->id());
    EXPECT_EQ(kept, (std::vector<quint64>{4, 2}));
    drain();
    EXPECT_EQ(ints("SELECT id FROM SocketInfo ORDER BY id"), (std::vector<std::int64_t>{2, 4}));

    database.clear();
    // A port that no row uses still has its delete queued.
    repositories.socketInfos->removePort(8, 8);
    EXPECT_EQ(database.writes("DELETE FROM SocketInfo").size(), 1u);
}

TEST_F(SocketInfoRepositoryTest, RemoveOfAnExpiredReferenceQueuesNothingAndTellsNoListener)
{
    std::weak_ptr<Orvenna::Core::ISocketInfo> expired;
    {
        // Kept as the weak result without lock(), since a strong pointer here would keep the
        // object alive and expired() would be false below.
        const auto created = repositories.socketInfos->create(keyOf(1, 5, 1, 6, 7, 8, 2));
        repositories.socketInfos->remove(created);
        expired = created;
    }
    EXPECT_TRUE(expired.expired());
    EXPECT_EQ(firstListener.deleted.size(), 1u);
    repositories.socketInfos->remove(expired);
    EXPECT_EQ(firstListener.deleted.size(), 1u);
    EXPECT_EQ(database.writes("DELETE FROM SocketInfo WHERE id = :id").size(), 1u);
}

TEST_F(SocketInfoRepositoryTest, NullAndRepeatedListenersAreNotRegistered)
{
    repositories.socketInfos->addSocketDeleteListener(nullptr);
    // The fixture has already registered firstListener, as the earlier tests rely on, so a second
    // entry would make the count 2.
    repositories.socketInfos->addSocketDeleteListener(&firstListener);
    seed(socketRows({socketRow(1, 1, 5, 1, 6, 7, 10, 1)}));
    repositories.socketInfos->removePort(5, 1);
    EXPECT_EQ(firstListener.deleted.size(), 1u);
}

using GangRepositoryTest = RepositoryFixture;

TEST_F(GangRepositoryTest, AnEmptyTableIsReadOnEveryListingUntilAGangExists)
{
    EXPECT_TRUE(repositories.gangs->all().isEmpty());
    EXPECT_TRUE(repositories.gangs->all().isEmpty());
    EXPECT_EQ(database.loads("SELECT * FROM Gang"), 2);

    const auto gang = repositories.gangs->create(1, QStringLiteral("#ff0000")).lock();
    ASSERT_TRUE(gang);
    // The create read the still empty table once more; from now on the list is kept.
    EXPECT_EQ(database.loads("SELECT * FROM Gang"), 3);
    EXPECT_EQ(repositories.gangs->all().size(), 1);
    EXPECT_EQ(database.loads("SELECT * FROM Gang"), 3);
    drain();
    EXPECT_EQ(ints("SELECT gangType FROM Gang WHERE color = '#ff0000'"), std::vector<std::int64_t>{1});
}

TEST_F(GangRepositoryTest, RemoveQueuesTheDeleteOfATrackedGangOnly)
{
    seed("INSERT INTO Gang (id, gangType, color) VALUES (3, 0, 'a'), (4, 1, 'b')");
    ASSERT_EQ(repositories.gangs->all().size(), 2);
    // No gang has id 99, so nothing may reach the queue, whereas removePort() above queues its
    // delete even without rows.
    repositories.gangs->remove(99);
    EXPECT_TRUE(database.writes("DELETE").empty());
    repositories.gangs->remove(3);
    EXPECT_EQ(database.writes("DELETE FROM Gang WHERE id = :id").size(), 1u);
    const auto left = repositories.gangs->all();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].lock()->id(), 4u);
    // Ids go on from the highest in the list, 4 + 1 = 5; the freed 3 is not used again.
    EXPECT_EQ(repositories.gangs->create(0, "c").lock()->id(), 5u);
}

} // namespace
