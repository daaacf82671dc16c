#pragma once

#include "assembly/session/ISessionManager.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace OrvennaCore {
class IConsole;
class ISession;
} // namespace OrvennaCore

namespace Orvenna::Core {
class IConsoleDataLoader;
class IEngine;
} // namespace Orvenna::Core

namespace Orvenna::Database {
class ISessionFileManager;
}

namespace UserInterface {

class IChannelAssigner;

// Loads and saves whole sessions for QML: the autosave at start-up, a session file, a clean session.
// It drives the database, the console data load, the engine side and the channel assignment in turn
// and falls back to a clean session, keeping the autosave aside, when a session cannot be opened.
class SessionManager : public QObject, public Orvenna::Core::ISessionManager
{
    Q_OBJECT
    Q_PROPERTY(QUrl sessionFileUrl READ sessionFileUrl NOTIFY sessionFileUrlChanged)
    Q_PROPERTY(QUrl sessionFolder READ sessionFolder NOTIFY sessionFolderChanged)
    Q_PROPERTY(QString sessionFileName READ sessionFileName NOTIFY sessionFileUrlChanged)
    Q_PROPERTY(
        QString loadingSessionFilename READ loadingSessionFilename NOTIFY loadingSessionFilenameChanged)
    Q_PROPERTY(bool untitledSession READ untitledSession NOTIFY sessionFileUrlChanged)
    Q_PROPERTY(bool firstSession READ firstSession NOTIFY firstSessionChanged)

public:
    enum SessionLoadMode
    {
        Clean = 0,
        Autosave = 1,
        File = 2,
    };

    SessionManager(OrvennaCore::IConsole *console, Orvenna::Database::ISessionFileManager *sessionFileManager,
                   std::shared_ptr<Orvenna::Core::IConsoleDataLoader> consoleDataLoader,
                   IChannelAssigner *channelAssigner, std::shared_ptr<Orvenna::Core::IEngine> engine,
                   QObject *parent = nullptr);

    QUrl sessionFileUrl() const;
    QUrl sessionFolder() const;
    QString sessionFileName() const;
    QString loadingSessionFilename() const;
    bool untitledSession() const;
    bool firstSession() const { return m_firstSession; }

    // Once at start-up; returns when the autosave session (or the clean one replacing it) is loaded.
    void loadAutosaveSession();

    Q_INVOKABLE void loadSessionFrom(const QUrl &sessionFile);
    Q_INVOKABLE void loadCleanSession();
    Q_INVOKABLE void saveSession() override;
    Q_INVOKABLE void saveSessionAs(const QUrl &sessionFile);
    Q_INVOKABLE bool updateSessionFileUrl(const QUrl &sessionFile);
    // True for an invalid URL or a path inside the home folder; says nothing about permissions.
    Q_INVOKABLE bool isLocalFile(const QUrl &sessionFile) const;
    // Copies a session file over another one, never onto itself or the autosave; false on failure.
    Q_INVOKABLE bool moveSessionFile(const QUrl &fromSessionFile, const QUrl &toSessionFile);

public slots:
    void startSessionLoading();

signals:
    void sessionFileUrlChanged();
    void sessionFolderChanged();
    void channelLoadingFinished();
    void snapshotPreLoadingProgress(int current, int total);
    void snapshotPreLoadingFinished();
    void sessionSaved();
    void firstSessionChanged();
    void loadingSessionFilenameChanged();
    void unableLoadInvalidSessionFile(bool newSession, const QString &filename);
    void unrecoverableLoadFailure();

private:
    enum class LoadState
    {
        Idle,
        Prepared,
        Running,
    };

    OrvennaCore::ISession *session() const;
    bool snapshotLoading() const;
    // False, with a warning naming the request, while a load is prepared or running.
    bool idleFor(const char *request) const;
    void prepareSessionLoading(const QUrl &url, SessionLoadMode mode);
    bool refusesSessionFile(const QUrl &url) const;
    void runSessionLoading();
    // Ends a load that an exception broke off.
    void abandonSessionLoading(const char *reason);
    // False when even the clean session could not be opened; the load is then abandoned.
    bool openFallbackOrCleanSession(bool loadFailed);

    OrvennaCore::IConsole *const m_console;
    Orvenna::Database::ISessionFileManager *const m_sessionFileManager;
    const std::shared_ptr<Orvenna::Core::IConsoleDataLoader> m_consoleDataLoader;
    IChannelAssigner *const m_channelAssigner;
    const std::shared_ptr<Orvenna::Core::IEngine> m_engine;

    QUrl m_pendingUrl;
    SessionLoadMode m_loadMode = Autosave;
    bool m_firstSession = true;
    LoadState m_loadState = LoadState::Idle;
};

} // namespace UserInterface
