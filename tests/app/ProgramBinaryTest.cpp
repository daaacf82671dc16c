// The program binary through QProcess in fresh home folders, offscreen with the software backend.

#include "tests/app/ProgramRun.h"
#include "tests/app/StoredAnswer.h"

#include "database/worker/SqlWorker.h"
#include "ui/channels/channels/Channel.h"
#include "ui/channels/channels/ControlGroupChannel.h"
#include "ui/channels/console/ChannelList.h"
#include "ui/channels/console/ChannelModel.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/session/Session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>

#include <csignal>
#include <functional>

namespace {

// Each entry is the start of an expected line, not the whole line, so the build details match
// whatever values follow the labels. The Qt version is filled in when the list is built; the "%1"
// of the Dev Mode line stays open until the test knows its case.
const QStringList StartupLog = {
    "",
    "API details",
    "===========",
    "Buildtime Qt: \t " QT_VERSION_STR,
    QStringLiteral("Runtime   Qt: \t %1").arg(qVersion()),
    "QPA Platform: \t offscreen",
    "On console?:  \t false",
    "Dev Mode?:    \t %1",
    "",
    "Build details",
    "=============",
    "App version:  \t ",
    "Commit branch:\t ",
    "Commit date:  \t ",
    "Commit author:\t ",
    "Commit hash:  \t ",
    "",
    "Runtime console output",
    "======================",
};

// Drives the program as a separate process, unlike AppTest::ProgramRun, which runs the core inside
// the test. The constructor prepares the environment, start() launches, the wait methods collect
// stderr in m_error, and stop() collects the rest. The home folder is only referenced, so it must
// outlive this object and can serve several runs in turn.
class ProgramRun
{
public:
    explicit ProgramRun(QTemporaryDir &home) : m_home(home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A pattern inherited from the caller's shell would change the line format, and with it
        // the time stamps the tests match.
        environment.remove("QT_MESSAGE_PATTERN");
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        // These options matter only in a build with AddressSanitizer. A leak that is not
        // suppressed then makes the exit code non-zero, so a test expecting 0 from stop() fails on
        // it too.
        environment.insert("ASAN_OPTIONS", "detect_leaks=1");
        environment.insert("LSAN_OPTIONS", "suppressions=" PELMORA_LEAK_SUPPRESSIONS);
        for (const char *folder :
             {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            // Each folder is named after its variable, for example HOME inside the temporary
            // folder. The autosave() path depends on this naming.
            const QString path = home.filePath(QString::fromLatin1(folder));
            QDir().mkpath(path);
            // The XDG rules want the runtime folder to be accessible to its owner alone, and Qt
            // warns on stderr when it is not.
            QFile::setPermissions(path,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            environment.insert(QString::fromLatin1(folder), path);
        }
        m_process.setProcessEnvironment(environment);
    }

    // Reached with a live process when an assertion ends a test before stop(), or when stop()
    // timed out. Waiting after the kill ensures the process is gone before the home folder is
    // removed.
    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // A failed assertion returns from this method only, not from the calling test. A wait that
    // follows then gives false at once, because no process is running.
    void start(const QStringList &arguments)
    {
        m_process.start(PELMORA_BINARY, arguments);
        ASSERT_TRUE(m_process.waitForStarted());
    }

    // Has to be called before start(), since a process receives its environment when it is
    // launched.
    void setVariable(const char *name, const QString &value)
    {
        QProcessEnvironment environment = m_process.processEnvironment();
        environment.insert(QString::fromLatin1(name), value);
        m_process.setProcessEnvironment(environment);
    }

    // Reads stderr until the text appears; false after thirty seconds.
    bool waitFor(const QString &text)
    {
        // The search covers everything read so far, so a text that arrived during an earlier wait
        // is found immediately.
        return waitUntil([&](const QString &error) { return error.contains(text); });
    }

    // Reads stderr until what was read meets the condition; false after thirty seconds.
    bool waitUntil(const std::function<bool(const QString &)> &done)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!done(m_error)) {
            // The condition is tested before this, so output read just before the process ended
            // still counts. An ended process gives up at once instead of using the full thirty
            // seconds.
            if (elapsed.hasExpired(30000) || m_process.state() == QProcess::NotRunning)
                return false;
            // Short slices keep the deadline and the process state checked even while the program
            // prints nothing.
            m_process.waitForReadyRead(100);
            m_error += QString::fromLocal8Bit(m_process.readAllStandardError());
        }
        return true;
    }

    // Sends the signal and returns the exit code, or -1 for a crash or a kill.
    int stop(int signal)
    {
        ::kill(static_cast<pid_t>(m_process.processId()), signal);
        // The value -2 tells a program that did not end in time from one that crashed or was
        // killed. The destructor then kills it.
        if (!m_process.waitForFinished(30000))
            return -2;
        // Picks up what was written during shutdown, which the teardown checks search.
        m_error += QString::fromLocal8Bit(m_process.readAllStandardError());
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    QString error() const { return m_error; }
    QString autosave() const { return m_home.filePath("XDG_DATA_HOME/Tervane/Pelmora/.autosave.session"); }

private:
    QTemporaryDir &m_home;
    QProcess m_process;
    QString m_error;
};

void expectValidAutosave(const QString &path)
{
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(AppTest::storedText(path, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(AppTest::storedText(path, "PRAGMA user_version"), "99");
}

// Needs the output as it stands after stop(), since thread and leak messages appear at the very
// end. The first two texts are Qt's own warnings, for a thread object destroyed while running and
// for an unregistered type in a queued call; "qrc:/" catches messages that name a resource file,
// as QML warnings do.
void expectCleanTeardown(const QString &error)
{
    EXPECT_THAT(error.toStdString(), testing::Not(testing::HasSubstr("QThread: Destroyed while thread")));
    EXPECT_THAT(error.toStdString(), testing::Not(testing::HasSubstr("Cannot queue arguments")));
    EXPECT_THAT(error.toStdString(), testing::Not(testing::HasSubstr("qrc:/")));
    EXPECT_THAT(error.toStdString(), testing::Not(testing::HasSubstr("ERROR: AddressSanitizer")));
    EXPECT_THAT(error.toStdString(), testing::Not(testing::HasSubstr("ERROR: LeakSanitizer")));
}

struct SignalCase
{
    // Also becomes the suffix of the test name, so it must be unique and made of letters, digits
    // or underscores.
    const char *name;
    QStringList arguments;
    int signal;
    // The Dev Mode value expected in the log, which is not the same as whether an option
    // resembling it was passed.
    bool developer;
    const char *bootLine;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const SignalCase &c, std::ostream *out)
{
    *out << c.name;
}

class ProgramBinaryTest : public testing::TestWithParam<SignalCase>
{
};

TEST_P(ProgramBinaryTest, StartsWithItsLogAndQuitsInOrderOnASignal)
{
    const SignalCase &run = GetParam();
    QTemporaryDir home;
    ProgramRun program(home);
    program.start(run.arguments);
    ASSERT_TRUE(program.waitFor("Session file migrated")) << program.error().toStdString();
    EXPECT_THAT(program.error().toStdString(), testing::HasSubstr(run.bootLine));

    const QStringList lines = program.error().split('\n');
    // "API details" is the second entry of the list, so the block starts one line earlier. If the
    // text is missing, indexOf gives -1 and first becomes -2, which the assertion below catches.
    const int first = lines.indexOf("API details") - 1;
    ASSERT_GE(first, 0) << program.error().toStdString();
    for (int i = 0; i < StartupLog.size(); ++i) {
        QString expected = StartupLog.at(i);
        if (expected.contains("%1"))
            expected = expected.arg(run.developer ? "true" : "false");
        // value() returns an empty string past the end, so a log that is too short fails the
        // comparison instead of reading out of range.
        EXPECT_TRUE(lines.value(first + i).startsWith(expected)) << lines.value(first + i).toStdString();
    }
    const QRegularExpression timed(R"(^\[\d\d:\d\d:\d\d\] )");
    // Everything after the block must carry a time stamp. The last piece of the split is left out:
    // it is empty after a final newline, or a line still being written.
    for (int i = first + StartupLog.size(); i < lines.size() - 1; ++i)
        EXPECT_TRUE(timed.match(lines.at(i)).hasMatch()) << lines.at(i).toStdString();

    // A signal left to its default action would end the process abnormally and give -1, so 0 shows
    // that the program quit by itself.
    EXPECT_EQ(program.stop(run.signal), 0);
    expectValidAutosave(program.autosave());
    expectCleanTeardown(program.error());
}

// The SingleDashHungUp case shows that neither a single-dash spelling nor an unknown option turns
// developer mode on or prevents the start.
INSTANTIATE_TEST_SUITE_P(
    Runs, ProgramBinaryTest,
    testing::Values(SignalCase{"DeveloperTerminated",
                               {"--developer"},
                               SIGTERM,
                               true,
                               "EMS: Cold boot. Initialising all channels"},
                    SignalCase{
                        "PlainInterrupted", {}, SIGINT, false, "EMS: Cold boot. Initialising all channels"},
                    SignalCase{"SingleDashHungUp",
                               {"-developer", "--bogus"},
                               SIGHUP,
                               false,
                               "EMS: Cold boot. Initialising all channels"},
                    SignalCase{"WarmBootTerminated",
                               {"--warm-boot"},
                               SIGTERM,
                               false,
                               "EMS: Warm boot. Not initialising channels"}),
    [](const testing::TestParamInfo<SignalCase> &info) { return std::string(info.param.name); });

TEST(ProgramBinary, SignalAtTheFirstStartupLineQuitsOnceTheLoopRuns)
{
    QTemporaryDir home;
    ProgramRun program(home);
    program.start({});
    // Waits for the first boot message only, not for the session, so the signal arrives while
    // start-up is still going on.
    ASSERT_TRUE(program.waitFor("EMS:"));
    EXPECT_EQ(program.stop(SIGTERM), 0) << program.error().toStdString();
    EXPECT_THAT(program.error().toStdString(), testing::HasSubstr("Runtime console output"));
    expectValidAutosave(program.autosave());
    expectCleanTeardown(program.error());
}

// Both runs share one home folder. The second must open the file left by the first, so a migration
// line in its log would mean it had not found an up-to-date one.
TEST(ProgramBinary, KilledRunLeavesTheAutosaveForTheNextStart)
{
    QTemporaryDir home;
    {
        ProgramRun first(home);
        first.start({});
        ASSERT_TRUE(first.waitFor("Session file migrated"));
        QThread::msleep(500);
        // SIGKILL cannot be handled, so no shutdown code runs and the file stays as the last write
        // left it.
        EXPECT_EQ(first.stop(SIGKILL), -1);
    }
    ProgramRun second(home);
    second.start({"--warm-boot"});
    ASSERT_TRUE(second.waitFor("Session file open."));
    EXPECT_THAT(second.error().toStdString(), testing::Not(testing::HasSubstr("Session file migrated")));
    EXPECT_EQ(second.stop(SIGTERM), 0);
    expectValidAutosave(second.autosave());
}

// The lines of a run as a set, numbers masked: other threads' lines come in any order, and
// timings differ from run to run.
QSet<QString> loggedLines(const QString &error)
{
    // Each run of digits becomes one "#", so "snapshots: 12" and "snapshots: 3" both read
    // "snapshots: #". Lines differing only in numbers therefore collapse into one entry.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QSet<QString> lines;
    for (QString line : error.split('\n', Qt::SkipEmptyParts))
        lines.insert(line.replace(number, QStringLiteral("#")));
    return lines;
}

// Each line led by its category and level, so that it says which subsystem wrote it.
const QString CategoryPattern = QStringLiteral("%{category} %{type} %{message}");

bool isDatabaseDebugLine(const QString &line)
{
    return line.startsWith(QLatin1String("pelmora.database debug "));
}

// A snapshot load writes its breakdown, a heading and indented rows, only when it takes more
// than two seconds.
bool isLoadBreakdownLine(const QString &line)
{
    // The message pattern puts the category in front of a message once, so the further rows of a
    // multi-line message keep their own indentation and can be told by the leading space.
    return line.startsWith(' ') || line.contains(QLatin1String("Snapshot load time breakdown:"));
}

// A plain run supplies the lines to expect, and a second run in its own home, with the rule set,
// must print all of them except the database debug lines. Breakdown lines are left out because
// they depend on timing.
TEST(ProgramBinary, LoggingRuleSilencesTheDatabaseDebugLinesAndKeepsEveryOtherLine)
{
    QTemporaryDir plainHome;
    ProgramRun plain(plainHome);
    plain.setVariable("QT_MESSAGE_PATTERN", CategoryPattern);
    plain.start({});
    ASSERT_TRUE(plain.waitFor("Session has number of snapshots:")) << plain.error().toStdString();
    // Taken before the stop, so that shutdown lines are not demanded of the second run while it is
    // still starting.
    const QSet<QString> started = loggedLines(plain.error());
    EXPECT_EQ(plain.stop(SIGTERM), 0);
    QSet<QString> others;
    for (const QString &line : started) {
        if (!isDatabaseDebugLine(line) && !isLoadBreakdownLine(line))
            others.insert(line);
    }
    // Without these two checks, a changed category name or message format could leave the
    // comparison with nothing to prove.
    EXPECT_TRUE(started.contains("pelmora.database debug Opening database..."))
        << plain.error().toStdString();
    EXPECT_TRUE(started.contains("pelmora.ui debug Session has number of snapshots: #"))
        << plain.error().toStdString();

    QTemporaryDir ruledHome;
    ProgramRun ruled(ruledHome);
    ruled.setVariable("QT_MESSAGE_PATTERN", CategoryPattern);
    ruled.setVariable("QT_LOGGING_RULES", "pelmora.database.debug=false");
    ruled.start({});
    // Containment accepts any order and extra lines, and waits for stragglers from other threads.
    const bool allOthers =
        ruled.waitUntil([&](const QString &error) { return loggedLines(error).contains(others); });
    const QSet<QString> ruledLines = loggedLines(ruled.error());
    EXPECT_TRUE(allOthers) << "missing: "
                           << QStringList((others - ruledLines).values()).join('\n').toStdString();
    EXPECT_EQ(ruled.stop(SIGTERM), 0);
    // Read again after the stop, so the shutdown output is covered as well.
    for (const QString &line : loggedLines(ruled.error()))
        EXPECT_FALSE(isDatabaseDebugLine(line)) << line.toStdString();
    expectValidAutosave(ruled.autosave());
}

// Control group 1 of the root's session with inputs 1 to 3 in its spill selection.
void fillASpillSelection(AppTest::ProgramRun &run)
{
    UserInterface::Console *const console = run.resolver->uiConsole(&run.application);
    const UserInterface::ChannelList &channels =
        *qobject_cast<UserInterface::Session *>(console->session())->channels();
    UserInterface::ControlGroupChannel *group = nullptr;
    QList<UserInterface::Channel *> inputs;
    for (int row = 0; row < channels.count(); ++row) {
        UserInterface::Channel *channel = channels.at(row);
        // Only the first control group is taken; later ones are passed over once group is set.
        if (!group && channel->coreChannelType() == OrvennaCore::ControlGroupChannelType)
            group = qobject_cast<UserInterface::ControlGroupChannel *>(channel);
        if (channel->coreChannelType() == OrvennaCore::InputChannelType && channel->channelNumber() <= 3)
            inputs.append(channel);
    }
    ASSERT_TRUE(group);
    ASSERT_EQ(inputs.size(), 3);
    for (UserInterface::Channel *input : inputs)
        group->addChannel(input);
    // The selection is polled with the event loop running, so the test does not rely on it being
    // filled as soon as addChannel() returns.
    ASSERT_TRUE(AppTest::settleUntil([&] { return group->spillSelection()->length() == 3; }));
    run.settle();
}

// The inputs go before the group's user-interface wrapper at the end of a run; the group must not
// hand the half-destroyed channels on ("pure virtual method called").
TEST(ProgramBinary, QuitWithAControlGroupsSpillSelectionFilledEndsCleanly)
{
    QTemporaryDir home;
    ProgramRun program(home);
    {
        DatabaseTest::TemporarySessionDirectory folder;
        {
            // The inner scope ends the run, and with it the database worker, before its autosave
            // is copied. The session folder belongs to the outer scope because the copy still
            // reads from it.
            AppTest::Notices notices;
            AppTest::ProgramRun run(notices);
            run.loadSession();
            fillASpillSelection(run);
        }
        // The program has not run in this home yet, so the folder does not exist, and QFile::copy
        // does not create it.
        QDir().mkpath(QFileInfo(program.autosave()).path());
        ASSERT_TRUE(QFile::copy(Orvenna::Database::SqlWorker::autosaveFilePath(), program.autosave()));
    }
    program.start({});
    ASSERT_TRUE(program.waitFor("Session has number of snapshots:")) << program.error().toStdString();
    EXPECT_EQ(program.stop(SIGTERM), 0) << program.error().toStdString();
    EXPECT_THAT(program.error().toStdString(), testing::Not(testing::HasSubstr("pure virtual")));
    expectValidAutosave(program.autosave());
    expectCleanTeardown(program.error());
    EXPECT_EQ(AppTest::storedText(program.autosave(), "SELECT crashRecovery FROM Session"), "0");
}

} // namespace
