#pragma once

// What the plug-in host tests share: plug-in folders made of the test libraries, the console
// settings that name such a folder, and "PluginThread" with the core host on it,
// built the way the composition root builds it.

#include "tests/support/ModelTestDoubles.h"

#include "tests/app/ProgramRun.h"
#include "tests/engine/LogCapture.h"

#include "assembly/console/ConsoleSettings.h"
#include "pluginhost/CorePluginManager.h"
#include "pluginhost/PluginHostBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QPluginLoader>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <memory>

namespace PluginHostTest {

using AppTest::settleUntil;
using EngineTesting::LogCapture;

// Core console settings whose plug-in directory is the given folder.
class FolderPluginSettings : public Orvenna::Core::ConsoleSettings
{
public:
    explicit FolderPluginSettings(QString directory)
        : ConsoleSettings(std::make_shared<DesktopConsoleInfo>()), m_directory(std::move(directory))
    {}
    QString pluginDirectory() const override { return m_directory; }

private:
    QString m_directory;
};

// A temporary plug-in directory holding copies of the test libraries.
class PluginFolder
{
public:
    QString directory() const { return m_root.path() + QStringLiteral("/plugins"); }

    // Copies the test library name (without suffix) into subdirectory (empty: the folder itself)
    // as fileName; returns the copy's absolute path.
    QString place(const QString &name, const QString &subdirectory, const QString &fileName = QString())
    {
        const QString target =
            subdirectory.isEmpty() ? directory() : directory() + QLatin1Char('/') + subdirectory;
        QDir().mkpath(target);
        const QString copy =
            target + QLatin1Char('/') + (fileName.isEmpty() ? name : fileName) + QStringLiteral(".so");
        QFile::copy(QStringLiteral(PELMORA_TEST_PLUGIN_DIR "/") + name + QStringLiteral(".so"), copy);
        return QFileInfo(copy).absoluteFilePath();
    }

    std::shared_ptr<FolderPluginSettings> settings() const
    {
        return std::make_shared<FolderPluginSettings>(directory());
    }

private:
    QTemporaryDir m_root;
};

// The calls a loaded test library noted, as "<call>@<thread name>".
inline QStringList pluginCalls(const QString &path)
{
    QStringList calls;
    QPluginLoader loader(path);
    QMetaObject::invokeMethod(loader.instance(), "calls", Qt::DirectConnection,
                              Q_RETURN_ARG(QStringList, calls));
    return calls;
}

// How many of the lines contain part.
inline int countContaining(const QStringList &lines, const QString &part)
{
    int found = 0;
    for (const QString &line : lines)
        found += line.contains(part) ? 1 : 0;
    return found;
}

// "PluginThread" with the core host built on it by buildPluginManager, loaded, as the root does it.
class PluginThreadRun
{
public:
    explicit PluginThreadRun(Orvenna::Core::PluginHostParts parts)
    {
        m_thread.setObjectName(QStringLiteral("PluginThread"));
        m_onThread.moveToThread(&m_thread);
        QObject::connect(
            &m_thread, &QThread::started, &m_thread,
            [this, parts] {
                auto built = Orvenna::Core::buildPluginManager(parts);
                {
                    QMutexLocker lock(&m_mutex);
                    m_host = built;
                }
                m_built.wakeAll();
                built->loadPlugins();
            },
            Qt::DirectConnection);
        m_thread.start(QThread::InheritPriority);
        QMutexLocker lock(&m_mutex);
        while (!m_host)
            m_built.wait(&m_mutex, 10);
        QObject::connect(&m_thread, &QThread::finished, m_host.get(),
                         &Orvenna::Core::IPluginManager::unloadPlugins);
        lock.unlock();
        // The host loads right after it is stored.
        drain();
    }

    ~PluginThreadRun()
    {
        quit();
        m_host.reset();
    }

    Orvenna::Core::PluginManager &host() const { return *m_host; }
    std::shared_ptr<Orvenna::Core::PluginManager> hostPointer() const { return m_host; }
    QThread &thread() { return m_thread; }

    // Runs work on "PluginThread" and waits for it.
    void onPluginThread(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(&m_onThread, work, Qt::BlockingQueuedConnection);
    }

    // Lets go of the root's share in the host, as the root does at quit.
    void releaseHost() { m_host.reset(); }

    // Waits until everything queued to "PluginThread" so far has run.
    void drain()
    {
        onPluginThread([] {});
    }

    void quit()
    {
        m_thread.quit();
        m_thread.wait();
    }

private:
    QThread m_thread;
    QObject m_onThread;
    QMutex m_mutex;
    QWaitCondition m_built;
    std::shared_ptr<Orvenna::Core::PluginManager> m_host;
};

} // namespace PluginHostTest
