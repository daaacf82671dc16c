/*
 * Exercises the core plug-in host from the search for libraries to the end of its thread. A test
 * places libraries in a PluginFolder, turns its settings into host parts with partsFor, and in
 * most cases lets a PluginThreadRun load them on the plug-in thread; loading is over once that
 * object is built. Results are read from the host's answers, from the captured debug log and from
 * the calls each library recorded, written as "call@thread". A LogCapture has to exist before the
 * run, or it misses the messages of the first load.
 */
#include "tests/pluginhost/PluginHostTestSupport.h"

#include "model/CommonHelpers.h"
#include "pluginhost/PluginLibraries.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>

namespace {

using namespace PluginHostTest;
using Orvenna::Core::PluginHostParts;

// Begins with the line break, so each count or comparison of it covers a complete line start
// followed by 84 equals signs.
const QString Separator = QLatin1Char('\n') + QString(84, QLatin1Char('='));

// The settings object serves as two parts, console settings and server connections, both sharing
// its ownership. The cast leaves serverConnections null if the settings are not a ConsoleSettings.
PluginHostParts partsFor(std::shared_ptr<Orvenna::Core::IConsoleSettings> settings)
{
    PluginHostParts parts;
    parts.consoleSettings = settings;
    parts.serverConnections = std::dynamic_pointer_cast<Orvenna::Core::ConsoleSettings>(settings);
    return parts;
}

// The text the host must log for one loaded library. The name is used twice, so the libraries have
// to describe themselves to match: "Echo" needs the description "Echo test plug-in". Both
// arguments go in with one arg() call, so a percent sign in a path is not taken for a placeholder.
QString coreBlock(const QString &name, const QString &path)
{
    return QStringLiteral(
               "\nCORE PLUGIN\nPlugin name: \t%1\nDescription: \t%1 test plug-in\nPlugin path: \t%2")
        .arg(name, path);
}

// Where each library lies decides whether it is a candidate.
struct Placement
{
    // Names the built library, while fileName is the name it gets in the folder. Keeping them
    // apart lets a real core library lie under a name the search must refuse.
    const char *library;
    const char *subdirectory;
    const char *fileName;
    bool loaded;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const Placement &c, std::ostream *out)
{
    *out << c.subdirectory << "/" << c.fileName;
}

class CorePluginDiscoveryTest : public testing::TestWithParam<Placement>
{
};

// A library is loaded only if it lies in a direct subdirectory and its file name begins with
// "core_". The neighbours placed first, "ui_seven" and "other", fail on the name and must affect
// neither the count nor the log.
TEST_P(CorePluginDiscoveryTest, OnlyCoreLibrariesOneLevelDownAreLoaded)
{
    const Placement placement = GetParam();
    PluginFolder folder;
    // A library of every other kind lies beside the one under test.
    folder.place(QStringLiteral("ui_seven"), QStringLiteral("beside"));
    folder.place(QStringLiteral("not_a_plugin"), QStringLiteral("beside"), QStringLiteral("other"));
    const QString path =
        folder.place(QString::fromLatin1(placement.library), QString::fromLatin1(placement.subdirectory),
                     QString::fromLatin1(placement.fileName));
    LogCapture log;
    PluginThreadRun run(partsFor(folder.settings()));

    EXPECT_TRUE(run.host().pluginsLoaded());
    // Stops here on a wrong count, as the details of plug-in 0 are only worth comparing when it
    // was loaded.
    ASSERT_EQ(run.host().pluginCount(), placement.loaded ? 1 : 0);
    if (placement.loaded) {
        EXPECT_EQ(run.host().pluginInfo(0).id, 7);
        EXPECT_EQ(run.host().pluginInfo(0).name, QStringLiteral("Echo"));
        // The whole report is a single message, one block between two separators, and it is the
        // last one logged.
        EXPECT_EQ(log.lines(QtDebugMsg).last(),
                  Separator + coreBlock(QStringLiteral("Echo"), path) + Separator);
    } else {
        EXPECT_EQ(log.lines(QtDebugMsg).last(),
                  QStringLiteral("No plugins found from: ") + folder.directory());
    }
}

// Only the first case meets both conditions. The second lies in the plug-in folder itself, the
// third has "core" at the wrong end, and the fourth is the same core library under a "ui_" name,
// which shows that the name decides and not the content.
INSTANTIATE_TEST_SUITE_P(Placements, CorePluginDiscoveryTest,
                         testing::Values(Placement{"core_echo", "echo", "core_echo", true},
                                         Placement{"core_echo", "", "core_echo", false},
                                         Placement{"core_echo", "echo", "echo_core", false},
                                         Placement{"core_echo", "echo", "ui_echo", false}));

// Puts a loadable library under plugins/x of the working directory as bait. A host that resolved
// its directory from there would load one plug-in instead of none.
TEST(CorePluginHostTest, ThePluginDirectoryIsBesideTheProgramNeverTheWorkingDirectory)
{
    QTemporaryDir workingDirectory;
    PluginFolder folder;
    QDir(workingDirectory.path()).mkpath(QStringLiteral("plugins/x"));
    QFile::copy(QStringLiteral(PELMORA_TEST_PLUGIN_DIR "/core_echo.so"),
                workingDirectory.path() + QStringLiteral("/plugins/x/core_echo.so"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(workingDirectory.path());
    auto settings = std::make_shared<Orvenna::Core::ConsoleSettings>(std::make_shared<DesktopConsoleInfo>());
    LogCapture log;
    {
        // The run gets its own block so that the host is gone before the working directory changes
        // back.
        PluginThreadRun run(partsFor(settings));
        EXPECT_EQ(run.host().pluginCount(), 0);
    }
    // Restored before the temporary directory is removed, so that later tests do not run from a
    // directory that no longer exists.
    QDir::setCurrent(previous);
    EXPECT_EQ(settings->pluginDirectory(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
    EXPECT_EQ(countContaining(log.lines(QtDebugMsg),
                              QStringLiteral("No plugins found from: ") + settings->pluginDirectory()),
              1);
}

// Of four candidates two load, one is no plug-in at all, and one loads but creates nothing. A
// failure must not keep the others from loading, and each outcome gets its own block in one
// message.
TEST(CorePluginHostTest, LogFramesEveryLibraryAndNamesFailures)
{
    PluginFolder folder;
    const QString echo = folder.place(QStringLiteral("core_echo"), QStringLiteral("a"));
    const QString nine = folder.place(QStringLiteral("core_nine"), QStringLiteral("b"));
    const QString broken =
        folder.place(QStringLiteral("not_a_plugin"), QStringLiteral("c"), QStringLiteral("core_broken"));
    const QString null = folder.place(QStringLiteral("core_null"), QStringLiteral("d"));
    LogCapture log;
    PluginThreadRun run(partsFor(folder.settings()));

    EXPECT_EQ(run.host().pluginCount(), 2) << log.lines(QtDebugMsg).join("|").toStdString();
    ASSERT_FALSE(log.lines(QtDebugMsg).isEmpty());
    const QString text = log.lines(QtDebugMsg).last();
    EXPECT_TRUE(text.startsWith(Separator)) << text.toStdString();
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.endsWith(Separator));
    // Four framed blocks, each followed by its own separator.
    EXPECT_EQ(text.count(Separator), 5);
    EXPECT_TRUE(text.contains(coreBlock(QStringLiteral("Echo"), echo) + Separator));
    EXPECT_TRUE(text.contains(coreBlock(QStringLiteral("Nine"), nine) + Separator));
    // Checked only up to "Error: ", because what follows is the loader's own wording.
    EXPECT_TRUE(text.contains(Separator + QStringLiteral("Failed to load Core plugin: ") + broken +
                              QStringLiteral("Error: ")));
    EXPECT_TRUE(text.contains(Separator + QStringLiteral("Creation of plugin from path:") + null +
                              QStringLiteral("failed!") + Separator));
    // The library was loaded and asked for its plug-in, but with no object returned there was
    // nothing to call afterwards.
    EXPECT_EQ(pluginCalls(null), QStringList{QStringLiteral("createPlugin@PluginThread")});
}

// pluginsLoaded() is true even after a search that found nothing, so it does not tell whether
// another loadPlugins() will search. A search with no result is repeated; once a plug-in is
// loaded, further calls do nothing.
TEST(CorePluginHostTest, AnEmptySearchIsRepeatedALoadIsNot)
{
    // The plug-in directory does not exist yet.
    PluginFolder folder;
    LogCapture log;
    PluginThreadRun run(partsFor(folder.settings()));
    EXPECT_TRUE(run.host().pluginsLoaded());

    folder.place(QStringLiteral("core_echo"), QStringLiteral("later"));
    run.onPluginThread([&] { run.host().loadPlugins(); });
    // Still one message, from the first search: the second one found the library.
    EXPECT_EQ(countContaining(log.lines(QtDebugMsg), QStringLiteral("No plugins found from:")), 1);
    EXPECT_EQ(run.host().pluginCount(), 1);

    // The number of messages shows that the third call does not even search, as a search would log
    // its result.
    const int messages = log.lines(QtDebugMsg).size();
    run.onPluginThread([&] { run.host().loadPlugins(); });
    EXPECT_EQ(log.lines(QtDebugMsg).size(), messages);
    EXPECT_EQ(run.host().pluginCount(), 1);
}

// pluginInfo() takes an index, while isPluginEnabled() and setPluginEnabled() take a plug-in id.
// Both libraries here answer to id 7, and requests for it reach only the one at index 0.
TEST(CorePluginHostTest, PluginsAreAddressedByIdTheFirstOfTwinsAnswering)
{
    PluginFolder folder;
    const QString echo = folder.place(QStringLiteral("core_echo"), QStringLiteral("a"));
    const QString twin = folder.place(QStringLiteral("core_twin"), QStringLiteral("b"));
    PluginThreadRun run(partsFor(folder.settings()));
    auto &host = run.host();

    ASSERT_EQ(host.pluginCount(), 2);
    EXPECT_EQ(host.pluginInfo(0).id, 7);
    EXPECT_EQ(host.pluginInfo(1).id, 7);
    // Index 2 is one past the last of two plug-ins and gives blank details with id 0.
    const Orvenna::Core::CorePluginInfo past = host.pluginInfo(ushort(host.pluginCount()));
    EXPECT_EQ(past.id, 0);
    EXPECT_TRUE(past.name.isEmpty());
    EXPECT_TRUE(past.description.isEmpty());

    // No plug-in has id 3: it reads as disabled, and setting it is ignored.
    EXPECT_FALSE(host.isPluginEnabled(3));
    host.setPluginEnabled(3, false);
    host.setPluginEnabled(7, false);
    EXPECT_FALSE(host.isPluginEnabled(7));
    // The loading order is not assumed; the name at index 0 tells which library came first.
    const QString first = host.pluginInfo(0).name == QStringLiteral("Echo") ? echo : twin;
    const QString second = first == echo ? twin : echo;
    // The call runs directly on the thread that made it, the GUI thread, and is not passed to the
    // plug-in thread.
    EXPECT_TRUE(pluginCalls(first).contains(QStringLiteral("setEnabled 0@GuiThread")));
    EXPECT_FALSE(pluginCalls(second).join(' ').contains(QStringLiteral("setEnabled")));
}

// startPlugins() keeps no record of an earlier start, so two calls reach the plug-in twice. Ending
// the thread then calls stop once, still on that thread, which the exact list of calls confirms.
TEST(CorePluginHostTest, StartRunsEachTimeAndTheThreadsEndStopsThePluginsThere)
{
    PluginFolder folder;
    const QString echo = folder.place(QStringLiteral("core_echo"), QStringLiteral("a"));
    PluginThreadRun run(partsFor(folder.settings()));

    run.onPluginThread([&] {
        run.host().startPlugins();
        run.host().startPlugins();
    });
    run.quit();
    EXPECT_EQ(pluginCalls(echo),
              (QStringList{QStringLiteral("createPlugin@PluginThread"), QStringLiteral("start@PluginThread"),
                           QStringLiteral("start@PluginThread"), QStringLiteral("stop@PluginThread")}));
}

TEST(CorePluginHostTest, ReleasedWhileItsThreadRunsTheHostIsDeletedOnThatThread)
{
    PluginFolder folder;
    folder.place(QStringLiteral("core_echo"), QStringLiteral("a"));
    PluginThreadRun run(partsFor(folder.settings()));
    // Turns null by itself when the host is deleted, so the test can look without touching a dead
    // object.
    QPointer<QObject> host(&run.host());
    // The plug-in thread is held until this thread has looked, so a deletion there cannot come first.
    std::promise<void> held;
    std::promise<void> looked;
    // Queued to the host's own thread, where it blocks the event loop until looked is set. The
    // future is shared because the function has to be copyable and a plain std::future is not.
    QMetaObject::invokeMethod(
        &run.host(),
        [&held, wait = looked.get_future().share()] {
            held.set_value();
            wait.wait();
        },
        Qt::QueuedConnection);
    // Goes on only when the plug-in thread is inside the function above; released earlier, the
    // host could be deleted there before the check.
    held.get_future().wait();
    run.releaseHost();
    EXPECT_FALSE(host.isNull()) << "not deleted on the GUI thread";
    looked.set_value();
    // Lets the freed thread work through its queue, including the deletion, before the second
    // check.
    run.drain();
    EXPECT_TRUE(host.isNull());
}

// startPlugins() does not load on demand. pluginsLoaded() stays false here, unlike after a search
// that found nothing.
TEST(CorePluginHostTest, StartBeforeAnyLoadDoesNothing)
{
    PluginFolder folder;
    auto host = Orvenna::Core::buildPluginManager(partsFor(folder.settings()));
    host->startPlugins();
    EXPECT_FALSE(host->pluginsLoaded());
    EXPECT_EQ(host->pluginCount(), 0);
}

// Every controller a plug-in can reach through IConsoleInterface has to be there as soon as the
// host is built, with no plug-in thread and nothing loaded.
TEST(CorePluginHostTest, ControllerFacesAreTheHostsOwn)
{
    PluginFolder folder;
    auto settings = folder.settings();
    auto host = Orvenna::Core::buildPluginManager(partsFor(settings));
    Orvenna::IConsoleInterface &console = *host;
    // Without this check two null pointers would pass the comparisons below as the same object.
    // The casts to QObject are needed because the faces of one object can have different
    // addresses.
    ASSERT_NE(console.channelController(), nullptr);
    // One channel controller object behind the six channel faces.
    EXPECT_EQ(dynamic_cast<QObject *>(console.channelController()),
              dynamic_cast<QObject *>(console.channelDynamicsController()));
    EXPECT_EQ(dynamic_cast<QObject *>(console.channelController()),
              dynamic_cast<QObject *>(console.channelInputController()));
    EXPECT_NE(console.channelInsertController(), nullptr);
    EXPECT_NE(console.channelEqualiserController(), nullptr);
    EXPECT_NE(console.channelBusSendController(), nullptr);
    EXPECT_NE(console.consolePropertyController(), nullptr);
    EXPECT_NE(console.snapshotController(), nullptr);
    EXPECT_NE(console.meterController(), nullptr);
    EXPECT_NE(console.graphicEQController(), nullptr);
    EXPECT_NE(console.matrixController(), nullptr);
    // The settings passed to partsFor come back as the connection manager: the same object, not a
    // wrapper.
    EXPECT_EQ(console.serverConnectionManager().get(),
              static_cast<Orvenna::IServerConnectionManager *>(settings.get()));
}

} // namespace
