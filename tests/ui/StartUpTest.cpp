/*
 * Runs the program's start-up against a database and checks where channels and banks end up. A
 * helper struct builds settings, session wrapper, console, assigner and session manager in the
 * order they depend on each other, and the tests then drive the manager alone. One test loads the
 * autosave session and compares the default layout, on screen and in the tables, for two console
 * types. The other makes a session load fail and checks that the layout in use until then survives
 * in a kept autosave file.
 */
#include "tests/ui/ChannelLayerFixture.h"
#include "tests/ui/SessionManagerFixture.h"

#include "ui/channels/console/ChannelAssigner.h"
#include "ui/channels/console/ChannelBank.h"
#include "ui/channels/console/ChannelModel.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/console/ConsoleBanks.h"
#include "ui/channels/console/UiChannelDataProvider.h"
#include "ui/channels/scopes/ChannelScopeFactory.h"
#include "ui/channels/scopes/GlobalScopeFactory.h"
#include "ui/channels/session/Session.h"
#include "ui/channels/session/SessionFactory.h"
#include "ui/channels/snapshots/SnapshotDetailFactory.h"
#include "ui/channels/snapshots/SnapshotFactory.h"
#include "ui/channels/snapshots/SnapshotModelFactory.h"
#include "ui/io/settings/DesktopSettings.h"

#include "assembly/console/ConsoleSettings.h"
#include "database/sqlite/SqLiteStatement.h"
#include "database/tables/SessionRepositories.h"
#include "database/tables/SqlBankRepository.h"
#include "database/tables/SqlUiChannelRepository.h"
#include "tests/support/ModelTestDoubles.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace UserInterface;

// The program's start-up on an empty data folder: the real database thread, recall, channel
// layer, session wrapper, console root and assigner, driven by the session manager.
struct StartUp
{
    // The console type is set before anything that is handed the settings is built. Console needs
    // the session, the assigner needs the lists of both, and the manager needs the assigner, so
    // the steps cannot change places. None of this loads a session; the tests do that through the
    // manager.
    explicit StartUp(int consoleType)
    {
        settings.setConsoleType(static_cast<Orvenna::UI::IConsoleSettings::ConsoleType>(consoleType));
        session = sessionFactory.create(&test.run.session(), &owner);
        console = new Console(test.run.console, session, banks, nullptr, nullptr, &settings, &owner);
        const auto &repositories = test.run.resolver->sessionRepositories();
        assigner =
            new ChannelAssigner(bankFactory, console, session->channels(), banks, console->unusedChannels(),
                                console->pinnedChannels(), repositories.banks, repositories.uiChannels,
                                dataProvider, &settings, &owner);
        manager = std::make_unique<SessionManager>(test.run.console, &test.files,
                                                   test.run.resolver->consoleDataLoader(), assigner,
                                                   std::make_shared<UiTest::NotingEngine>(test.notices));
    }

    // Rows of the session's channel list by kind and core number.
    Channel *input(int number) const { return session->channels()->at(number - 1); }
    // The list runs from row 0 to row 104. Bus 1 is row 60, matrix 1 is row 85, control groups
    // count from 0 and start at row 93, and solos 1 and 2 are the last rows, 103 and 104.
    Channel *bus(int number) const { return session->channels()->at(59 + number); }
    Channel *matrix(int number) const { return session->channels()->at(84 + number); }
    Channel *controlGroup(int coreNumber) const { return session->channels()->at(93 + coreNumber); }
    Channel *solo(int number) const { return session->channels()->at(102 + number); }

    std::vector<std::int64_t> stored(const std::string &sql)
    {
        // Waiting for an empty job lets the writes queued earlier on the database thread finish,
        // so the query sees them.
        test.run.worker.onDatabaseThread([](auto *) {}).get();
        return DatabaseTest::queryInts(test.run.worker, sql);
    }

    UiTest::SettingsSandbox sandbox;
    UiTest::SessionManagerRun test;
    QObject owner;
    Orvenna::UI::DesktopSettings settings{
        std::make_shared<Orvenna::Core::ConsoleSettings>(std::make_shared<DesktopConsoleInfo>())};
    std::shared_ptr<UiChannelResolver> resolver = std::make_shared<UiChannelResolver>();
    GroupMemberFactory memberFactory;
    GroupMembersModelFactory membersFactory{&memberFactory};
    UiBlocksTest::BlockFactories blocks{test.run.console->consoleState()};
    std::shared_ptr<ChannelScopeFactory> scopes = std::make_shared<ChannelScopeFactory>();
    // Takes plain addresses of the block factories, so those must be declared above it; the same
    // holds for the list and session factories below.
    ChannelFactory channelFactory{&blocks.inputs,     &blocks.valvixes, &blocks.outputs,   &blocks.inserts,
                                  &blocks.equalisers, &blocks.dynamics, &blocks.sendLists, &membersFactory,
                                  resolver,           scopes,           &blocks.receivers, &blocks.meters};
    ChannelListFactory listFactory{&channelFactory};
    SnapshotModelFactory snapshotModels{std::make_shared<SnapshotDetailFactory>()};
    SnapshotFactory snapshots;
    SessionFactory sessionFactory{&listFactory,
                                  &snapshotModels,
                                  &snapshots,
                                  &blocks.graphicEqModels,
                                  &blocks.effectModels,
                                  &blocks.matrixInputModels,
                                  &blocks.macroModels,
                                  std::make_shared<GlobalScopeFactory>(scopes),
                                  resolver};
    // Session, banks, console and assigner are given the owner as parent, so the raw pointers here
    // do not delete them.
    ConsoleBanks *banks = new ConsoleBanks(&owner);
    std::shared_ptr<ChannelBankFactory> bankFactory = std::make_shared<ChannelBankFactory>(&settings);
    std::shared_ptr<UiChannelDataProvider> dataProvider = std::make_shared<UiChannelDataProvider>(&settings);
    Session *session = nullptr;
    Console *console = nullptr;
    ChannelAssigner *assigner = nullptr;
    // Declared last and therefore destroyed first, while the assigner and the repositories it
    // works with still exist.
    std::unique_ptr<SessionManager> manager;
};

TEST(StartUpTest, TheStartUpLoadFillsTwelveBanksWithTheDefaultLayoutOfTheConsoleType)
{
    for (const int consoleType : {0, 1}) {
        SCOPED_TRACE(consoleType);
        StartUp startUp(consoleType);
        // Each place holds two values, picked by console type: input 21 opens bank 2 for type 0
        // and bank 3 for type 1. Banks take ten channels, so input 10 has index 9 in bank 0 and
        // input 11 has index 0 in bank 1. Of the control groups, core number 9 stands before core
        // number 0. The channel pointers are taken before the load and must still be the right
        // ones after it.
        const struct
        {
            Channel *channel;
            int bank[2];
            int index[2];
        } places[] = {
            {startUp.input(10), {0, 0}, {9, 9}},
            {startUp.input(11), {1, 1}, {0, 0}},
            {startUp.input(21), {2, 3}, {0, 0}},
            {startUp.input(41), {4, 6}, {0, 0}},
            {startUp.bus(11), {9, 8}, {0, 0}},
            {startUp.bus(21), {11, 11}, {0, 0}},
            {startUp.session->channels()->masterChannel(), {11, 11}, {9, 4}},
            {startUp.matrix(3), {6, 10}, {2, 2}},
            {startUp.solo(1), {6, 10}, {8, 8}},
            {startUp.solo(2), {6, 10}, {9, 9}},
            {startUp.controlGroup(0), {8, 2}, {1, 1}},
            {startUp.controlGroup(9), {8, 2}, {0, 0}},
        };
        QSignalSpy first(startUp.manager.get(), &SessionManager::firstSessionChanged);
        int loadingFinished = 0;
        QObject::connect(startUp.manager.get(), &SessionManager::channelLoadingFinished, [&] {
            ++loadingFinished;
            // Placing comes after this signal: when channel loading is reported as finished, any
            // bank that exists must still be empty.
            for (int row = 0; row < startUp.banks->count(); ++row)
                EXPECT_TRUE(startUp.banks->bankAt(row)->isEmpty());
        });

        startUp.manager->loadAutosaveSession();

        // The load clears the first-session flag, and the single signal shows that it changed just
        // once.
        EXPECT_FALSE(startUp.manager->firstSession());
        EXPECT_EQ(first.count(), 1);
        EXPECT_EQ(loadingFinished, 1);
        EXPECT_FALSE(startUp.session->sessionLoading());
        ASSERT_EQ(startUp.banks->count(), 12);
        EXPECT_EQ(startUp.stored("SELECT bankNumber FROM UiBanks ORDER BY bankNumber"),
                  (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        EXPECT_EQ(startUp.stored("SELECT count(*) FROM UiBanks WHERE masterBank <> 0"),
                  std::vector<std::int64_t>{0});
        // One stored row for each of the list rows 0 to 104.
        EXPECT_EQ(startUp.stored("SELECT count(*) FROM UiChannels"), std::vector<std::int64_t>{105});
        // An index of -1 means not pinned, so the default layout pins nothing.
        EXPECT_EQ(startUp.stored("SELECT count(*) FROM UiChannels WHERE pinnedIndex <> -1"),
                  std::vector<std::int64_t>{0});
        for (const auto &place : places) {
            SCOPED_TRACE(place.channel->name().toStdString());
            // Position is checked from both ends: the channel names its bank and index, and that
            // bank must hold the same channel there.
            EXPECT_EQ(place.channel->bankIndex(), place.bank[consoleType]);
            EXPECT_EQ(place.channel->indexInBank(), place.index[consoleType]);
            ChannelBank *bank = startUp.banks->bankWithNumber(place.bank[consoleType]);
            ASSERT_NE(bank, nullptr);
            EXPECT_EQ(bank->channelAt(place.index[consoleType]), place.channel);
        }
    }
}

TEST(StartUpTest, AFallbackKeepsTheOutgoingLayoutInTheKeptAutosave)
{
    StartUp startUp(0);
    startUp.manager->loadAutosaveSession();
    // The user's layout: input 1 pinned, bank 11 the master bank.
    Channel *moved = startUp.input(1);
    // Pinning and a master bank are both absent from the default layout, so they can be told apart
    // from a layout built afresh.
    moved->setPinnedIndex(0);
    startUp.console->setMasterBank(startUp.banks->bankWithNumber(11));
    const QString file = startUp.test.localFile("Broken.session");
    // The save writes every edit out first.
    startUp.manager->saveSessionAs(QUrl::fromLocalFile(file));
    // Bank and index are folded into one number, so a single column describes a place: bank 2,
    // index 3 gives 203. Sorting by id lets the list be compared row by row with the kept file
    // later.
    const auto layout =
        startUp.stored("SELECT assignedBankNumber * 100 + indexInBank FROM UiChannels ORDER BY id");
    const auto pinned = startUp.stored("SELECT pinnedIndex FROM UiChannels ORDER BY id");
    // The same folding with three parts: a master bank numbered 11 with index 4 would give 11041.
    const auto banks =
        startUp.stored("SELECT bankNumber * 1000 + bankIndex * 10 + masterBank FROM UiBanks ORDER BY id");
    // Makes sure both edits reached the tables; otherwise the later comparison would only match
    // two default layouts.
    ASSERT_EQ(startUp.stored("SELECT bankNumber FROM UiBanks WHERE masterBank <> 0"),
              std::vector<std::int64_t>{11});
    ASSERT_EQ(startUp.stored("SELECT count(*) FROM UiChannels WHERE pinnedIndex = 0"),
              std::vector<std::int64_t>{1});
    // The file itself was saved normally; this makes reading it throw, which sends the manager
    // into its fallback.
    startUp.test.files.faults["load file"] = {UiTest::Fault::Throw, "Session migration failed.", 0};

    startUp.manager->loadSessionFrom(QUrl::fromLocalFile(file));
    // The load goes on after the call returns, and an empty loading file name marks its end.
    ASSERT_TRUE(AppTest::settleUntil([&] { return startUp.manager->loadingSessionFilename().isEmpty(); }));

    const QDir sessions(Orvenna::Database::SqlWorker::sessionDirectory());
    const QStringList kept = sessions.entryList({QStringLiteral("kept-autosave-*.session")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    // The kept file is opened directly, on its own connection, because the database thread is
    // serving the running session.
    Orvenna::Database::SqLiteConnection keptFile(sessions.filePath(kept.first()).toStdString());
    const auto column = [&](const std::string &sql) {
        std::vector<std::int64_t> values;
        Orvenna::Database::SqLiteStatement statement = keptFile.prepare(sql);
        // A step without a row tests false and ends the loop.
        for (auto row = statement.executeStep(); row; row = statement.executeStep())
            values.push_back(row.getInt64(0));
        return values;
    };
    EXPECT_EQ(column("SELECT assignedBankNumber * 100 + indexInBank FROM UiChannels ORDER BY id"), layout);
    EXPECT_EQ(column("SELECT pinnedIndex FROM UiChannels ORDER BY id"), pinned);
    EXPECT_EQ(column("SELECT bankNumber * 1000 + bankIndex * 10 + masterBank FROM UiBanks ORDER BY id"),
              banks);
    // The running session has lost the pin, so the earlier layout is now found in the kept file
    // and not on screen.
    EXPECT_EQ(moved->pinnedIndex(), -1);
}

} // namespace
