/*
 * Round-trips a console layout through a saved session file. The fixture sets a second assigner
 * and bank manager, backed by the worker's session tables, over the banks and console that the
 * base fixture builds. The test assigns, edits, flattens the layout into a list of numbers, saves,
 * disturbs the live layout, then loads the file and assigns again, expecting the same list.
 */
#include "tests/ui/LayoutFixture.h"

#include "tests/database/WorkerTestSupport.h"

#include "database/tables/SessionRepositories.h"
#include "database/tables/SqlBankRepository.h"
#include "database/tables/SqlUiChannelRepository.h"

#include <QFileInfo>
#include <QUrl>

using namespace UserInterface;

namespace {

// The layout over the real session tables of an autosave in a temporary folder.
class LayoutFileTest : public UiTest::LayoutTest
{
protected:
    LayoutFileTest()
    {
        // Members are complete before this body runs, so the tables exist before the worker
        // starts; get() blocks until the session is open.
        worker.start();
        worker.openSession(false).get();
    }

    ~LayoutFileTest() override
    {
        // This runs before any member is destroyed, so the worker has ended while the tables and
        // the assigner still exist.
        worker.stop();
        worker.wait();
    }

    // Every bank by row, then every channel's bank, slot and pinned row.
    QList<int> layout() const
    {
        QList<int> values;
        for (ChannelBank *bank : banks->banks())
            values << bank->bankNumber();
        // Without a master bank a -1 holds the place, so later values keep their positions in the
        // list.
        values << (console.masterBank() ? console.masterBank()->bankNumber() : -1);
        for (Channel *each : layer.channels->channels())
            values << each->bankIndex() << each->indexInBank() << each->pinnedIndex();
        return values;
    }

    // Declared before the worker and therefore destroyed after it.
    DatabaseTest::TemporarySessionDirectory directory;
    DatabaseTest::TestWorker worker{false};
    Orvenna::Database::SessionRepositories tables = Orvenna::Database::buildSessionRepositories(worker, {});
    ChannelAssigner fileAssigner{bankFactory,
                                 &console,
                                 layer.channels,
                                 banks,
                                 console.unusedChannels(),
                                 console.pinnedChannels(),
                                 tables.banks,
                                 tables.uiChannels,
                                 dataProvider,
                                 &settings,
                                 &owner};
    BankManager fileBanks{banks,     layer.channels, console.unusedChannels(), tables.banks, bankFactory,
                          &settings, &owner};
};

TEST_F(LayoutFileTest, AnEditedLayoutComesBackFromTheSavedFile)
{
    fileAssigner.assignChannels();
    ASSERT_EQ(banks->count(), 12);
    // Twelve banks are the most: take one away before adding.
    fileBanks.removeBank(10);
    fileBanks.addBank();
    banks->switchBankPositions(0, 3);
    banks->switchBankPositions(5, 6);
    ChannelBank *added = banks->lastBank();
    ASSERT_TRUE(added->isEmpty());
    Channel *moved = banks->bankAt(3)->removeRow(2);
    ASSERT_NE(moved, nullptr);
    ASSERT_TRUE(added->insertRow(5, moved));
    console.pinnedChannels()->appendRow(input(33));
    // Inserting at row 0 pushes input 33 to row 1, so the pinned order to restore is not the order
    // of pinning.
    console.pinnedChannels()->insertRow(0, channel(84));
    console.setMasterBank(banks->bankAt(2));
    const QList<int> edited = layout();

    const QString file = directory.filePath(QStringLiteral("show.session"));
    worker.saveSession(QUrl::fromLocalFile(file)).get();
    ASSERT_TRUE(QFileInfo::exists(file));

    // Change everything, then load the saved file back.
    banks->switchBankPositions(0, 1);
    console.pinnedChannels()->removeRow(0);
    // Without this difference the last comparison would also pass if loading did nothing.
    ASSERT_NE(layout(), edited);
    // The loading flag stays up over both the load and the assignment.
    session.setLoading(true);
    worker.loadSessionFile(file.toStdString()).get();
    fileAssigner.assignChannels();
    session.setLoading(false);
    EXPECT_EQ(layout(), edited);
}

} // namespace
