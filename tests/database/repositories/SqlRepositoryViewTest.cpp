/*
 * Runs SqlRepository over a view that holds only part of table Channel, using a small entity,
 * record and repository written for the purpose. TestChannelRepository ties them together: its
 * mapping names the keys and columns, and its filter keeps the rows of one channel type. Each test
 * starts from two stored rows, finds or creates records through the view and then checks the table
 * with plain SQL. Writes go through a worker, so drain() has to come between a change and a look
 * at the table.
 */
#include "tests/database/repositories/RepositoryTestSupport.h"

#include "database/IdentityProvider.h"
#include "database/repositories/SqlRepository.h"
#include "database/repositories/SqlRepositoryBuilder.h"
#include "database/repositories/records/SqlDataItem.h"
#include "model/ModelTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Orvenna::Database;

namespace {

// A filtered view of table Channel with a text, a byte-string, an enumeration and a
// twinless column: the kinds of value the channel views store.
class TestChannel
{
public:
    explicit TestChannel(quint16 channelNumber) : m_channelNumber(channelNumber) {}
    quint16 channelNumber() const { return m_channelNumber; }

private:
    quint16 m_channelNumber;
};

class ITestChannelData
{
public:
    virtual ~ITestChannelData() = default;
    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual OrvennaCore::BusMode busMode() const = 0;
    virtual void setBusMode(OrvennaCore::BusMode mode) = 0;
    virtual std::string memberIds() const = 0;
    virtual void setMemberIds(const std::string &memberIds) = 0;
    virtual quint64 faderCrossfade() const = 0;
    virtual void setFaderCrossfade(quint64 milliseconds) = 0;
};

// One row of the view. The mapped fields are public because columnMapping() names them by member
// pointer, but changes go through the setters and setValue().
class TestChannelData : public SqlDataItem<ITestChannelData>
{
public:
    // The unnamed int receives the type column and is dropped, since type() returns a constant.
    // The parameter order must match both constructedFrom() in the mapping and the call in
    // makeData().
    TestChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber, int)
        : SqlDataItem(id, snapshotId), m_channelNumber(channelNumber), m_name(QStringLiteral(""))
    {
        addProperty(&m_name);
        addProperty(&m_busMode);
        addProperty(&m_memberIds);
        addProperty(&m_faderCrossfade);
    }

    quint16 channelNumber() const { return m_channelNumber; }
    // The repository's filter is built from the same constant, so a record created through the
    // view is stored with a type that the view selects again.
    int type() const { return OrvennaCore::ControlGroupChannelType; }

    QString name() const override { return value(m_name); }
    void setName(const QString &name) override { setValue(m_name, name); }
    OrvennaCore::BusMode busMode() const override { return value(m_busMode); }
    void setBusMode(OrvennaCore::BusMode mode) override { setValue(m_busMode, mode); }
    std::string memberIds() const override { return value(m_memberIds); }
    void setMemberIds(const std::string &memberIds) override { setValue(m_memberIds, memberIds); }
    quint64 faderCrossfade() const override { return value(m_faderCrossfade); }
    void setFaderCrossfade(quint64 milliseconds) override { setValue(m_faderCrossfade, milliseconds); }

    const quint16 m_channelNumber;
    MappedSqlProperty<QString> m_name;
    MappedSqlProperty<OrvennaCore::BusMode> m_busMode{OrvennaCore::BusMode(0)};
    MappedSqlProperty<std::string> m_memberIds;
    // A single value with no faderCrossfade_saved beside it, which is why the mapping binds it
    // with value() and the other three with property().
    MappedSqlValue<quint64> m_faderCrossfade{0};
};

class TestChannelRepository : public SqlRepository<TestChannel, ITestChannelData, TestChannelData>
{
public:
    // The filter starts with AND because it is added after the snapshot condition; the enumerator
    // is 2, so the query ends in "AND type = 2".
    TestChannelRepository(ISessionDatabase *database, std::shared_ptr<IIdentityProvider> identities)
        : SqlRepository(database, "AND type = " + std::to_string(int(OrvennaCore::ControlGroupChannelType)),
                        std::move(identities), columnMapping())
    {}

    std::shared_ptr<ITestChannelData> makeData(quint64 id, quint64 snapshotId, TestChannel *entity) override
    {
        return std::make_shared<TestChannelData>(id, snapshotId, entity->channelNumber(), 0);
    }

    static Definition columnMapping()
    {
        // The statements name id, then the keys in this order, then snapshotId, then the values in
        // this order, so moving a line changes the texts expected below. recordKey() takes a
        // getter of the record alone, as TestChannel has no type; key() takes one from each side,
        // which lets an entity be matched to its record.
        return SqlRepositoryBuilder("Channel")
            .withKeys<TestChannelData, TestChannel>(
                IdFunctionBinding<TestChannelData>(), snapshotIdBinding<TestChannelData>(),
                constructedFrom<TestChannelData>(ConstructorArgument<quint16>("channelNumber"),
                                                 ConstructorArgument<int>("type")),
                recordKey("type", &TestChannelData::type),
                key("channelNumber", &TestChannelData::channelNumber, &TestChannel::channelNumber))
            .withProperties(value("faderCrossfade", &TestChannelData::m_faderCrossfade),
                            property("controlGroupMemberIds", &TestChannelData::m_memberIds),
                            property("busMode", &TestChannelData::m_busMode),
                            property("name", &TestChannelData::m_name))
            .build();
    }
};

using ChannelCopier = RepositoryTest::RecordingCopier<TestChannel, ITestChannelData>;

class SqlRepositoryViewTest : public RepositoryTest::WorkerFixture
{
protected:
    void SetUp() override
    {
        view.setSession(&listener);
        open();
        // Both rows are channel 3 of snapshot 1 and differ in type, so only the filter decides
        // which one the view finds.
        exec("INSERT INTO Channel (id, snapshotId, channelNumber, type, name, name_saved, faderCrossfade) "
             "VALUES "
             "(60, 1, 3, 0, 'input', 'input', 0), (40, 1, 3, 2, 'group', 'group', 100)");
    }

    std::string textOf(const std::string &column, int id)
    {
        std::string text;
        // get() waits for the load to end, which is needed because the row callback writes into a
        // local by reference. With no matching row the text stays empty.
        worker
            .load(
                "SELECT " + column + " AS v FROM Channel WHERE id = " + std::to_string(id),
                [&text](const SqLiteRow &row) { text = row.getString("v"); }, [] {})
            .get();
        return text;
    }

    std::shared_ptr<IIdentityProvider> identities = std::make_shared<IdentityProvider>("Channel", &database);
    TestChannelRepository view{&database, identities};
    RepositoryTest::RecordingChangeListener listener;
    TestChannel channel3{3};
};

TEST_F(SqlRepositoryViewTest, AFilteredViewReadsAndWritesOnlyItsRows)
{
    database.clear();
    const auto record = std::dynamic_pointer_cast<TestChannelData>(view.find(&channel3, 1, true));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->id(), 40u);
    EXPECT_EQ(record->name(), QStringLiteral("group"));
    EXPECT_EQ(database.loads(),
              std::vector<std::string>{"SELECT * FROM Channel WHERE snapshotId = 1 AND type = 2"});

    const auto definition = TestChannelRepository::columnMapping();
    EXPECT_EQ(
        definition.insertStatement,
        "INSERT INTO Channel (id, type, channelNumber, snapshotId, faderCrossfade, controlGroupMemberIds, "
        "controlGroupMemberIds_saved, busMode, busMode_saved, name, name_saved) VALUES (:id, :type, "
        ":channelNumber, :snapshotId, :faderCrossfade, :controlGroupMemberIds, :controlGroupMemberIds_saved, "
        ":busMode, :busMode_saved, :name, :name_saved)");
    EXPECT_EQ(
        definition.updateStatement,
        "UPDATE Channel SET faderCrossfade = :faderCrossfade, controlGroupMemberIds = "
        ":controlGroupMemberIds, "
        "controlGroupMemberIds_saved = :controlGroupMemberIds_saved, busMode = :busMode, busMode_saved = "
        ":busMode_saved, name = :name, name_saved = :name_saved WHERE id = :id");

    TestChannel channel9(9);
    ChannelCopier copier([](ITestChannelData &data) { data.setBusMode(OrvennaCore::BusMode(7)); });
    const auto created = std::dynamic_pointer_cast<TestChannelData>(view.create(&channel9, 1, copier));
    ASSERT_TRUE(created);
    // The highest id in the table is 60, on a row outside the view, so the next one is 61 and not
    // 41: ids are unique per table, not per view.
    EXPECT_EQ(created->id(), 61u);
    drain();
    EXPECT_EQ(intOf("SELECT type FROM Channel WHERE id = 61"), 2);
    // What the copier sets counts as saved for a new record, so the twin holds 7 without a call of
    // snapshotSaved().
    EXPECT_EQ(intOf("SELECT busMode_saved FROM Channel WHERE id = 61"), 7);
}

TEST_F(SqlRepositoryViewTest, TheTwinlessColumnIsWrittenButNeverSavedRevertedOrReported)
{
    const auto record = view.find(&channel3, 1, true);
    ASSERT_TRUE(record);
    record->setFaderCrossfade(250);
    drain();
    EXPECT_EQ(intOf("SELECT faderCrossfade FROM Channel WHERE id = 40"), 250);
    EXPECT_TRUE(listener.changes().empty());

    view.snapshotSaved(1);
    EXPECT_EQ(view.find(&channel3, 1, false)->faderCrossfade(), 250u);
    drain();
    EXPECT_EQ(intOf("SELECT faderCrossfade FROM Channel WHERE id = 40"), 250);
    const auto definition = TestChannelRepository::columnMapping();
    EXPECT_EQ(definition.insertStatement.find("faderCrossfade_saved"), std::string::npos);
    EXPECT_EQ(definition.updateStatement.find("faderCrossfade_saved"), std::string::npos);
}

TEST_F(SqlRepositoryViewTest, LargeTextsAndByteStringsRoundTripUnchanged)
{
    QString text;
    text.reserve(1 << 20);
    // Every seventh character is moved out of ASCII, as i = 0 gives 0x41 + 0x3a0 = 0x3e1, so the
    // text mixes one-byte and two-byte UTF-8 characters.
    for (int i = 0; i < (1 << 20); ++i)
        text.append(QChar(0x41 + i % 26 + (i % 7 == 0 ? 0x3a0 : 0)));
    std::string bytes(1 << 20, '\0');
    // 131 is odd, so any 256 steps in a row yield each byte value once (0, 131, 6, 137 and so on),
    // zero included.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 131) % 256);
    // The length is given because the second byte is zero; built from the literal alone, the
    // string would end after one byte.
    const std::string members("\x07\x00\x00\x01\x0b\x00\x00\x00", 8);

    const auto record = view.find(&channel3, 1, true);
    ASSERT_TRUE(record);
    record->setName(text);
    record->setMemberIds(bytes);
    drain();
    worker.openSession(false).get();

    auto reread = view.find(&channel3, 1, true);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->name(), text);
    EXPECT_EQ(reread->memberIds(), bytes);

    reread->setMemberIds(members);
    drain();
    worker.openSession(false).get();
    reread = view.find(&channel3, 1, true);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->memberIds(), members);
    EXPECT_EQ(textOf("typeof(controlGroupMemberIds)", 40), "blob");
    // SQLite's length() counts every byte of a blob but stops at the first zero of a text, which
    // here would give 1.
    EXPECT_EQ(intOf("SELECT length(controlGroupMemberIds) FROM Channel WHERE id = 40"), 8);
    EXPECT_EQ(textOf("typeof(controlGroupMemberIds)", 60), "null");

    database.clear();
    // The record already holds both values since the last reload, so setting them again must cause
    // no write.
    reread->setMemberIds(members);
    reread->setName(text);
    EXPECT_TRUE(database.writes().empty());
}

} // namespace
