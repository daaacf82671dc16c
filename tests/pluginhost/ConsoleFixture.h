#pragma once

// A console from the console factory, with its first defaults applied, and a "PluginThread" to
// call the plug-in controllers from.

#include "ConsoleAssembly.h"

#include "assembly/IConsole.h"
#include "assembly/ISession.h"

#include <QCoreApplication>
#include <QThread>

#include <functional>

namespace PluginHostTest {

struct ConsoleFixture
{
    ConsoleFixture()
    {
        console = assembly.consoleFactory.createConsole(&owner);
        assembly.state.applySessionDefaults();
        session = console->session();
        pluginThread.setObjectName(QStringLiteral("PluginThread"));
        onThread.moveToThread(&pluginThread);
        pluginThread.start();
    }
    ~ConsoleFixture()
    {
        pluginThread.quit();
        pluginThread.wait();
    }

    // Runs work on "PluginThread", waits for it, then lets the GUI thread apply what it queued.
    void fromPluginThread(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(&onThread, work, Qt::BlockingQueuedConnection);
        QCoreApplication::processEvents();
    }

    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::IConsole *console = nullptr;
    OrvennaCore::ISession *session = nullptr;
    QThread pluginThread;
    QObject onThread;
};

} // namespace PluginHostTest
