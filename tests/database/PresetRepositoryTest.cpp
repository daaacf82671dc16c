/*
 * Exercises the preset and plugin data repositories against a session database, through the
 * fixture they share. Writes go through a repository, drain() follows, and the result is then read
 * back through the repository or with plain SQL. Some tests also look at the recorded statements,
 * to prove that a call queued no write or asked for no read.
 */
#include "tests/database/RepositoryTestSupport.h"

#include "database/IdentityProvider.h"

#include <gtest/gtest.h>

using namespace DatabaseTest;
using namespace Orvenna::Database;
using Orvenna::Core::PresetHeader;

namespace {

using PresetRepositoryTest = RepositoryFixture;

// The sample header shared by the preset tests. Type 0 matters to the rename test, which tries to
// change it to 2.
PresetHeader vox()
{
    PresetHeader details;
    details.type = 0;
    details.subType = 2;
    details.creationScope = 1;
    details.name = QStringLiteral("Vox");
    details.presetGroup = QStringLiteral("Vocals");
    details.notes = QStringLiteral("lead");
    return details;
}

TEST_F(PresetRepositoryTest, AStoredPresetIsListedAndItsDataReadBack)
{
    const qint64 id = repositories.presets->insertPreset(vox(), QByteArray(R"({"a":1})"));
    // The id is available before drain(), so the caller need not wait for the row to be written.
    ASSERT_EQ(id, 1);
    drain();
    const auto presets = repositories.presets->presets();
    ASSERT_EQ(presets.size(), 1u);
    EXPECT_EQ(presets.at(id), vox());
    EXPECT_EQ(repositories.presets->presetData(id), QByteArray(R"({"a":1})"));
    // An id without a row gives empty data, not an error.
    EXPECT_TRUE(repositories.presets->presetData(id + 1).isEmpty());
}

TEST_F(PresetRepositoryTest, ChangeRenamesAndKeepsTheType)
{
    const qint64 id = repositories.presets->insertPreset(vox(), "{}");
    PresetHeader changed = vox();
    // The update is accepted and the new name is stored, yet the type stays at 0: a changed type
    // is ignored without being reported.
    changed.type = 2;
    changed.name = QStringLiteral("Vox 2");
    EXPECT_TRUE(repositories.presets->updatePreset(id, changed));
    drain();
    const PresetHeader stored = repositories.presets->presets().at(id);
    EXPECT_EQ(stored.name, QStringLiteral("Vox 2"));
    EXPECT_EQ(stored.type, 0u);

    repositories.presets->removePreset(id);
    drain();
    EXPECT_TRUE(repositories.presets->presets().empty());
}

TEST_F(PresetRepositoryTest, NothingQueuedAnswersNoIdAndFalse)
{
    // Built but never told of an open: it has no statements.
    SqlPresetRepository unopened(database, std::make_unique<IdentityProvider>("Preset", &database));
    // 0 stands for "no id" here, since the first real id is 1.
    EXPECT_EQ(unopened.insertPreset(vox(), "{}"), 0);
    EXPECT_FALSE(unopened.updatePreset(1, vox()));
    EXPECT_TRUE(database.writes("INSERT INTO Preset").empty());
}

TEST_F(PresetRepositoryTest, AfterASessionLoadIdsFollowTheNewFile)
{
    // Uses up an id in the first file, so a counter carried over from it would go on from there
    // and not from 30.
    repositories.presets->insertPreset(vox(), "{}");
    const std::string other =
        sessionFile("other.session",
                    "INSERT INTO Preset (id, type, subType, creationScope, name, presetGroup, notes, data)"
                    " VALUES (30, 1, 0, 0, 'Eq', '', '', '{}')");
    // Waiting on the future makes sure the load is over before the next id is asked for. The
    // loaded file's highest id is 30, hence 31.
    worker.loadSessionFile(other).get();
    EXPECT_EQ(repositories.presets->insertPreset(vox(), "{}"), 31);
}

using PluginDataRepositoryTest = RepositoryFixture;

TEST_F(PluginDataRepositoryTest, TheFirstSaveInsertsAndLaterOnesUpdateTheSameRow)
{
    repositories.pluginData->setPluginData(42, QByteArray::fromHex("00ff"));
    repositories.pluginData->setPluginData(42, QByteArray::fromHex("00ff10"));
    repositories.pluginData->setPluginData(7, QByteArray("seven"));
    drain();
    EXPECT_EQ(ints("SELECT count(*) FROM PluginData WHERE pluginId = 42"), std::vector<std::int64_t>{1});
    // The length is given because the data starts with a zero byte. Built from the literal alone,
    // the string would be empty.
    EXPECT_EQ(repositories.pluginData->pluginData(42), std::string("\x00\xff\x10", 3));
    EXPECT_EQ(repositories.pluginData->pluginData(7), "seven");
}

TEST_F(PluginDataRepositoryTest, AnUnknownPluginIdRunsNoDataQuery)
{
    seed("INSERT INTO PluginData (pluginId, data) VALUES (42, x'01')");
    EXPECT_TRUE(repositories.pluginData->pluginData(43).empty());
    // Counted before plugin 42 is read, because that read may itself run the data query.
    EXPECT_EQ(database.loads("SELECT data FROM PluginData"), 0);
    EXPECT_EQ(repositories.pluginData->pluginData(42), "\x01");
}

} // namespace
