/*
 * Runs session loads as a small state machine, and saves or copies session files. The load
 * requests meet in prepareSessionLoading, which records URL and mode and goes from Idle to
 * Prepared; startSessionLoading goes to Running and calls runSessionLoading, which opens the
 * database, loads the console data, assigns channels and waits for the recall before going back to
 * Idle. The waits inside a load serve events, so other slots can run in the middle of it;
 * m_loadState is what lets them refuse a new load or save. Database failures arrive as exceptions
 * from the futures.
 */
#include "ui/channels/session/SessionManager.h"

#include "ui/channels/console/IChannelAssigner.h"

#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"
#include "assembly/session/SessionLoadContext.h"
#include "database/ISessionFileManager.h"
#include "database/worker/SqlWorker.h"
#include "engine/link/IEngine.h"
#include "model/IConsoleState.h"
#include "model/records/ISnapshotDataList.h"
#include "recall/loaders/IConsoleDataLoader.h"
#include "ui/UiLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <exception>
#include <future>

namespace UserInterface {

namespace {

// Between two looks at a database job: short enough to keep QML drawing, long enough not to spin.
constexpr std::chrono::milliseconds jobPollInterval(5);
// Applies to loads after the first session. The request returns to the event loop, which can
// deliver pending events before the load occupies the thread.
constexpr int nextLoadDelayMs = 50;
// Between two looks at the recall a session load started on the thread pool: short enough to end
// the load promptly, long enough not to spin.
constexpr unsigned long recallPollIntervalMs = 1;

// While a load runs its event passes serve timers, painting and queued signals, not the user:
// a key or button must not start a second load or save a half-loaded session.
void serveEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Waiting on a future without shared state is undefined behaviour. Throwing std::future_error
// instead turns it into a std::exception, which the handlers around the database calls treat like
// any failed job.
template <typename T> void requireState(const std::future<T> &future)
{
    if (!future.valid())
        throw std::future_error(std::future_errc::no_state);
}

// Takes the future by value because get() may be called only once. The wait ends within about one
// poll interval of the job finishing, and get() then rethrows whatever the job threw.
template <typename T> T waitServingEvents(std::future<T> future)
{
    requireState(future);
    while (future.wait_for(jobPollInterval) != std::future_status::ready)
        serveEvents();
    return future.get();
}

// The path with its folder resolved, for a file that may not exist yet.
QString canonicalPathOf(const QString &path)
{
    // canonicalFilePath() is empty for a file that does not exist, so the folder is resolved on
    // its own and the name appended. With /a/link pointing to /b, a missing /a/link/new.db becomes
    // /b/new.db. If the folder is missing too, the absolute path is returned with its links
    // unresolved.
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = file.absoluteDir().canonicalPath();
    return folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName());
}

QString nameOf(const QUrl &url)
{
    return url.fileName(QUrl::FullyDecoded);
}

} // namespace

SessionManager::SessionManager(OrvennaCore::IConsole *console,
                               Orvenna::Database::ISessionFileManager *sessionFileManager,
                               std::shared_ptr<Orvenna::Core::IConsoleDataLoader> consoleDataLoader,
                               IChannelAssigner *channelAssigner,
                               std::shared_ptr<Orvenna::Core::IEngine> engine, QObject *parent)
    : QObject(parent), m_console(console), m_sessionFileManager(sessionFileManager),
      m_consoleDataLoader(std::move(consoleDataLoader)), m_channelAssigner(channelAssigner),
      m_engine(std::move(engine))
{
    // The assigner and the console's session are used at once, so both must exist before this
    // object is constructed.
    connect(m_channelAssigner, &IChannelAssigner::channelLoadingFinished, this,
            &SessionManager::channelLoadingFinished);
    // One change of the session's URL raises two signals, because the folder property is derived
    // from the same URL but has its own notifier.
    connect(session(), &OrvennaCore::ISession::fileUrlChanged, this, &SessionManager::sessionFileUrlChanged);
    connect(session(), &OrvennaCore::ISession::fileUrlChanged, this, &SessionManager::sessionFolderChanged);
}

OrvennaCore::ISession *SessionManager::session() const
{
    return m_console->session();
}

bool SessionManager::snapshotLoading() const
{
    return session()->consoleState()->snapshotLoading();
}

QUrl SessionManager::sessionFileUrl() const
{
    return QUrl(session()->fileUrl());
}

QUrl SessionManager::sessionFolder() const
{
    return sessionFileUrl().adjusted(QUrl::RemoveFilename);
}

QString SessionManager::sessionFileName() const
{
    return nameOf(sessionFileUrl());
}

QString SessionManager::loadingSessionFilename() const
{
    return nameOf(m_pendingUrl);
}

bool SessionManager::untitledSession() const
{
    return session()->fileUrl().isEmpty();
}

// Prepared counts as busy as well as Running, so a second request during the delay before a load
// starts is refused too.
bool SessionManager::idleFor(const char *request) const
{
    if (m_loadState == LoadState::Idle)
        return true;
    qCWarning(uiLog) << request << "refused: a session load is under way.";
    return false;
}

void SessionManager::loadAutosaveSession()
{
    prepareSessionLoading(QUrl(), Autosave);
}

void SessionManager::loadCleanSession()
{
    if (snapshotLoading()) {
        qCWarning(uiLog) << Q_FUNC_INFO << "Can't load a new session while snapshot is loaded";
        return;
    }
    prepareSessionLoading(QUrl(), Clean);
}

void SessionManager::loadSessionFrom(const QUrl &sessionFile)
{
    if (snapshotLoading()) {
        qCWarning(uiLog) << Q_FUNC_INFO << "Can't load a new session while snapshot is loaded";
        return;
    }
    if (sessionFile.isValid())
        prepareSessionLoading(sessionFile, File);
}

// The checks come before any member or the session is touched, so a refused request leaves the
// current session as it was. The false in the signal says that no new session replaced it;
// runSessionLoading sends true after falling back to a clean one.
void SessionManager::prepareSessionLoading(const QUrl &url, SessionLoadMode mode)
{
    if (!idleFor("Session load"))
        return;
    if (mode == File && refusesSessionFile(url)) {
        emit unableLoadInvalidSessionFile(false, nameOf(url));
        return;
    }
    m_pendingUrl = url;
    m_loadMode = mode;
    m_loadState = LoadState::Prepared;
    emit loadingSessionFilenameChanged();
    session()->beginSessionLoad();
    // The first load runs inside this call, which is why loadAutosaveSession returns only when it
    // is over. Later loads are started by the timer after the caller has returned.
    if (m_firstSession) {
        session()->applySessionDefaults();
        startSessionLoading();
    } else {
        QTimer::singleShot(nextLoadDelayMs, Qt::PreciseTimer, this, &SessionManager::startSessionLoading);
    }
}

bool SessionManager::refusesSessionFile(const QUrl &url) const
{
    // A file the test cannot even read (text, a damaged header) is refused like any other.
    try {
        // Asked directly, before a load is prepared; an exception from the test falls through to
        // the same refusal as a true result.
        return m_sessionFileManager->isInvalidSessionFile(url);
    } catch (const std::exception &exception) {
        qCWarning(uiLog).noquote().nospace()
            << "Refusing session " << url.toLocalFile() << " The exception was:" << exception.what();
    } catch (...) {
        qCWarning(uiLog).noquote() << "Refusing session" << url.toLocalFile();
    }
    return true;
}

void SessionManager::startSessionLoading()
{
    // The slot is public and can be called at any time. Only the Prepared state has a URL and mode
    // waiting, so a stray or repeated call ends here.
    if (m_loadState != LoadState::Prepared) {
        qCWarning(uiLog) << Q_FUNC_INFO << "No session load is prepared.";
        return;
    }
    // Set before the work starts, because the event passes inside runSessionLoading could
    // otherwise enter this slot again and begin a nested load.
    m_loadState = LoadState::Running;
    // When the timer calls this slot the caller is the Qt event loop, which exceptions must not
    // cross, so everything is caught here.
    try {
        runSessionLoading();
    } catch (const std::exception &exception) {
        abandonSessionLoading(exception.what());
    } catch (...) {
        abandonSessionLoading("unknown");
    }
}

void SessionManager::abandonSessionLoading(const char *reason)
{
    // Whatever the console holds now is not a session; the user is told as for a clean session that
    // cannot be opened.
    qCCritical(uiLog) << "Unable to load session. The exception was:" << reason;
    emit unrecoverableLoadFailure();
    // The exception may have come after runSessionLoading already ended the session load, so it is
    // ended here only if still open.
    if (session()->isSessionLoading())
        session()->endSessionLoad();
    m_pendingUrl.clear();
    m_loadState = LoadState::Idle;
    emit loadingSessionFilenameChanged();
}

void SessionManager::runSessionLoading()
{
    if (m_pendingUrl.isEmpty())
        qCDebug(uiLog) << "Starting loading of new/unsaved session";
    else
        qCDebug(uiLog).noquote() << "Starting load of session from"
                                 << m_pendingUrl.toString().remove(QStringLiteral("file://"));
    // Lets the change of the loading file name reach the screen before the longer steps begin.
    serveEvents();

    m_consoleDataLoader->prepare(*m_console);
    QElapsedTimer loadTimer;
    loadTimer.start();
    // The engine is optional, so both calls to it are guarded. dataLoadEnd follows once the
    // console data is loaded and before channels are assigned.
    if (m_engine)
        m_engine->dataLoadStart(m_firstSession);

    // Remembers that the requested session was given up, since m_loadMode is overwritten with
    // Clean on failure. Example: a File load whose job throws sets Clean and true, goes through
    // openFallbackOrCleanSession(true), loads the clean data and finally reports the file's name
    // with unableLoadInvalidSessionFile(true, ...).
    bool loadFailed = false;
    if (m_loadMode == File) {
        const QString path = m_pendingUrl.toLocalFile();
        try {
            waitServingEvents(m_sessionFileManager->loadSessionFile(path.toStdString()));
        } catch (const std::exception &exception) {
            m_loadMode = Clean;
            loadFailed = true;
            qCWarning(uiLog).noquote().nospace()
                << "Unable to open session " << path << " The exception was:" << exception.what();
        }
    } else if (m_loadMode == Autosave) {
        try {
            waitServingEvents(m_sessionFileManager->openSession(false));
        } catch (const std::exception &exception) {
            m_loadMode = Clean;
            loadFailed = true;
            qCWarning(uiLog) << "Unable to open autosave session."
                             << " The exception was:" << exception.what();
        }
    }
    // Reached both for a requested clean session and after a failed open. On false the helper has
    // already ended the load and set Idle, so nothing more may run here.
    if (m_loadMode == Clean && !openFallbackOrCleanSession(loadFailed))
        return;

    // The last reference may be dropped on a pool thread. deleteLater hands the destruction to the
    // thread the QObject lives in instead of destroying it on the spot.
    std::shared_ptr<Orvenna::Core::SessionLoadContext> context(
        new Orvenna::Core::SessionLoadContext,
        [](Orvenna::Core::SessionLoadContext *loadContext) { loadContext->deleteLater(); });
    connect(context.get(), &Orvenna::Core::SessionLoadContext::snapshotPreLoadingProgress, this,
            &SessionManager::snapshotPreLoadingProgress);
    connect(context.get(), &Orvenna::Core::SessionLoadContext::snapshotPreLoadingFinished, this,
            &SessionManager::snapshotPreLoadingFinished);
    m_consoleDataLoader->load(*m_console, context);
    // The recall the load started holds the context until it ends, also while it waits for a thread.
    const std::weak_ptr<Orvenna::Core::SessionLoadContext> recallHold = context;
    // This reference must go before the wait below; while it existed, recallHold could not expire
    // and the loop would never end.
    context.reset();
    qCDebug(uiLog) << "Loading console data took" << loadTimer.elapsed() << "milliseconds";

    // After a fallback the mode is Clean, so the URL of a file that failed to open is not taken
    // over as the session's own.
    if (m_loadMode == File && !m_firstSession)
        session()->setFileUrl(m_pendingUrl.toString());
    serveEvents();
    if (m_engine)
        m_engine->dataLoadEnd();

    QElapsedTimer assignmentTimer;
    assignmentTimer.start();
    m_channelAssigner->assignChannels();
    qCDebug(uiLog) << "Channel assignment took" << assignmentTimer.elapsed() << "milliseconds";

    if (m_firstSession) {
        m_firstSession = false;
        emit firstSessionChanged();
    }
    const QString fileUrl = session()->fileUrl();
    if (!fileUrl.isEmpty())
        qCDebug(uiLog).noquote() << "Loaded session from"
                                 << QString(fileUrl).remove(QStringLiteral("file://")) << "in"
                                 << loadTimer.elapsed() << "milliseconds";
    else
        qCDebug(uiLog) << "Loaded new/unsaved session in" << loadTimer.elapsed() << "milliseconds";

    // A snapshot load the session load started runs on the thread pool.
    while (!recallHold.expired() || snapshotLoading()) {
        // Progress signals emitted from another thread arrive as queued calls, so they get through
        // only while events are served.
        serveEvents();
        QThread::msleep(recallPollIntervalMs);
    }
    // Ended only after the recall is over, so the session still counts as loading while snapshot
    // data is being applied.
    session()->endSessionLoad();
    // Must precede clearing m_pendingUrl, which supplies the name. The name is empty when the
    // autosave was the session that failed.
    if (loadFailed)
        emit unableLoadInvalidSessionFile(true, nameOf(m_pendingUrl));
    qCDebug(uiLog) << "Session has number of snapshots:" << session()->snapshotDataList()->count();
    m_pendingUrl.clear();
    // Idle is set before the last signal, so a slot reacting to it sees an empty loading name and
    // may already request the next load.
    m_loadState = LoadState::Idle;
    emit loadingSessionFilenameChanged();
}

bool SessionManager::openFallbackOrCleanSession(bool loadFailed)
{
    // Both jobs share one try block: if keepAutosave throws, the clean open is not attempted and
    // the load ends as unrecoverable.
    try {
        // The session that could not be used is kept aside, never deleted by the clean open.
        if (loadFailed) {
            const std::string kept = waitServingEvents(m_sessionFileManager->keepAutosave());
            if (!kept.empty())
                qCWarning(uiLog) << "The previous autosave session was kept as" << kept.c_str();
        }
        waitServingEvents(m_sessionFileManager->openSession(true));
        // An empty URL is what untitledSession tests for.
        session()->setFileUrl(QString());
        session()->applySessionDefaults();
    } catch (const std::exception &exception) {
        emit unrecoverableLoadFailure();
        session()->endSessionLoad();
        qCWarning(uiLog) << "Unable to load clean session."
                         << " The exception was:" << exception.what();
        m_loadState = LoadState::Idle;
        return false;
    }
    return true;
}

void SessionManager::saveSession()
{
    if (!idleFor("Session save"))
        return;
    try {
        std::future<void> saved = m_sessionFileManager->saveSession(sessionFileUrl());
        requireState(saved);
        // Blocks without serving events, unlike the waits during a load, and rethrows a failure of
        // the job. sessionSaved is therefore emitted only after the job has succeeded.
        saved.get();
    } catch (const std::exception &exception) {
        qCCritical(uiLog) << "Unable to save session. The exception was:" << exception.what();
        return;
    }
    emit sessionSaved();
}

void SessionManager::saveSessionAs(const QUrl &sessionFile)
{
    if (!idleFor("Session save"))
        return;
    if (!sessionFile.isValid() && !sessionFile.isEmpty())
        return;
    // The URL is set first because saveSession takes its target from the session. An empty URL is
    // accepted and makes the session untitled.
    session()->setFileUrl(sessionFile.toString());
    saveSession();
}

bool SessionManager::updateSessionFileUrl(const QUrl &sessionFile)
{
    if (!sessionFile.isValid() && !sessionFile.isEmpty())
        return false;
    session()->setFileUrl(sessionFile.toString());
    return true;
}

bool SessionManager::isLocalFile(const QUrl &sessionFile) const
{
    if (!sessionFile.isValid())
        return true;
    const QString home = QDir(QDir::homePath()).canonicalPath();
    const QString path = canonicalPathOf(sessionFile.toLocalFile());
    // The added slash keeps sibling folders out: with home /home/op, /home/op/a.db matches but
    // /home/op2/a.db does not.
    return !home.isEmpty() && (path == home || path.startsWith(home + QLatin1Char('/')));
}

// The source is only read and stays in place. The checks run before either file is opened, so a
// refusal by them leaves the target untouched.
bool SessionManager::moveSessionFile(const QUrl &fromSessionFile, const QUrl &toSessionFile)
{
    if (!fromSessionFile.isValid())
        return false;
    const QString from = fromSessionFile.toLocalFile();
    const QString to = toSessionFile.toLocalFile();
    const auto refuse = [&](const char *reason) {
        qCWarning(uiLog).noquote() << "Unable to copy session file" << from << "to" << to << reason;
        return false;
    };
    if (from.isEmpty() || !QFileInfo(from).isFile())
        return refuse("The source is not a file.");
    if (to.isEmpty() || !toSessionFile.isLocalFile())
        return refuse("The target is not a local file.");
    // Resolved paths are compared, so a link or another spelling of the same file is recognised as
    // well.
    const QString autosave = canonicalPathOf(Orvenna::Database::SqlWorker::autosaveFilePath());
    const QString source = canonicalPathOf(from);
    const QString target = canonicalPathOf(to);
    if (source == target)
        return refuse("Source and target are the same file.");
    if (source == autosave || target == autosave)
        return refuse("The autosave session is not copied that way.");
    const QFileInfo existing(to);
    if (existing.exists() && !existing.isFile())
        return refuse("The target exists and is not a file.");

    // The copy is written beside the target and renamed over it once complete.
    QFile input(from);
    QSaveFile output(target);
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly))
        return refuse("A file could not be opened.");
    while (!input.atEnd()) {
        // Reads at most 65536 bytes at a time, so memory use does not grow with the file: 150000
        // bytes pass as 65536, 65536 and 18928.
        const QByteArray chunk = input.read(1 << 16);
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError)
            break;
        if (output.write(chunk) != chunk.size())
            break;
    }
    // A read error leaves the input short of its end. A failed write of the last chunk does not,
    // but QSaveFile remembers it and commit() returns false. Either way the temporary file is
    // dropped and an existing target keeps its content.
    if (!input.atEnd() || !output.commit()) {
        output.cancelWriting();
        return refuse("The copy failed.");
    }
    return true;
}

} // namespace UserInterface
