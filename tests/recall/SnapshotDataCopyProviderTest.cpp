#include "tests/recall/RecallTestRecords.h"

#include "assembly/snapshots/SnapshotDataProviderFactory.h"
#include "recall/mapping/RecallMakers.h"
#include "recall/snapshots/DefaultSnapshotDataProvider.h"
#include "recall/snapshots/SnapshotContext.h"
#include "recall/snapshots/SnapshotDataCopyProvider.h"

#include <gtest/gtest.h>

namespace {

using RecallTest::SnapshotRecord;

// The provider factory as the composition root wires it.
class SnapshotDataCopyProviderTest : public testing::Test
{
protected:
    OrvennaCore::SnapshotDataProviderFactory factory{
        std::make_shared<OrvennaCore::DefaultSnapshotDataProvider>(),
        OrvennaCore::snapshotDataCopyProviderMaker()};

    // The name a snapshot numbered 12 gets when copied from a snapshot of that name.
    QString copied(const QString &sourceName)
    {
        OrvennaCore::SnapshotContext source(std::make_shared<SnapshotRecord>(1, 1, sourceName));
        SnapshotRecord record(2, 12);
        record.setNote(QStringLiteral("left over"));
        factory.createCopyProvider(&source)->provide(record);
        EXPECT_EQ(record.note(), QString());
        return record.name();
    }
};

TEST_F(SnapshotDataCopyProviderTest, NamesTheCopyAfterItsSource)
{
    const std::vector<std::pair<QString, QString>> rows{
        {"Verse 2", "Verse 3"},
        {"Take 09", "Take 10"},
        {"Take 99", "Take 100"},
        {"Verse", "Verse (Copy)"},
        {"Verse (Copy)", "Verse (Copy)"},
        {"Intro ", "Intro  (Copy)"},
        {"Snapshot 7", "Snapshot 8"},
        {"42", "43"},
        {"", " (Copy)"},
        {"Mix -3", "Mix -3 (Copy)"},
        {"Mix 3b", "Mix 3b (Copy)"},
        {"Cue 18446744073709551614", "Cue 18446744073709551615"},
        {"Cue 18446744073709551615", "Cue 18446744073709551615 (Copy)"},
        {"Cue 99999999999999999999999", "Cue 99999999999999999999999 (Copy)"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(copied(row.first), row.second) << row.first.toStdString();
}

TEST_F(SnapshotDataCopyProviderTest, ANameThatExistsAlreadyIsNotAvoided)
{
    SnapshotRecord existing(3, 8, QStringLiteral("Snapshot 8"));
    EXPECT_EQ(copied(QStringLiteral("Snapshot 7")), existing.name());
}

TEST_F(SnapshotDataCopyProviderTest, AGoneSourceLeavesTheDefaultNameAndNote)
{
    struct Row
    {
        const char *source;
        OrvennaCore::ISnapshotContext *context;
    };
    struct Recordless : OrvennaCore::SnapshotContext
    {
        Recordless() : OrvennaCore::SnapshotContext(std::make_shared<SnapshotRecord>(5, 5, "Verse 1")) {}
        std::weak_ptr<OrvennaCore::ISnapshotData> data() const override { return {}; }
    } recordless;
    for (const Row &row : {Row{"record gone", &recordless}, Row{"no source", nullptr}}) {
        SnapshotRecord record(2, 14);
        record.setName(QStringLiteral("old"));
        record.setNote(QStringLiteral("old note"));
        factory.createCopyProvider(row.context)->provide(record);
        EXPECT_EQ(record.name(), "Snapshot 14") << row.source;
        EXPECT_EQ(record.note(), QString()) << row.source;
    }
}

TEST(DefaultSnapshotDataProviderTest, NamesTheRecordAfterItsNumber)
{
    OrvennaCore::DefaultSnapshotDataProvider provider;
    for (quint16 number : {quint16(1), quint16(9), quint16(120)}) {
        SnapshotRecord record(1, number, QStringLiteral("x"));
        record.setNote(QStringLiteral("y"));
        provider.provide(record);
        EXPECT_EQ(record.name(), QStringLiteral("Snapshot %1").arg(number));
        EXPECT_TRUE(record.note().isEmpty());
    }
}

} // namespace
