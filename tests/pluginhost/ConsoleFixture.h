#pragma once

// A console from the console factory, with its first defaults applied, and a "PluginThread" to
// call the plug-in controllers from.

#include "tests/support/ConsoleAssembly.h"

#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"
#include "model/channels/IAudioReceiver.h"
#include "model/channels/IInputChannel.h"
#include "model/io/ICard.h"
#include "model/io/IIODevice.h"
#include "model/io/IPort.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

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

    // Routes input channel number's left socket to the first analogue input of "Local I/O".
    std::shared_ptr<OrvennaCore::ISenderSocket> routeLocalInput(int number)
    {
        constexpr int LocalAnalogInput = 2;
        for (const auto &port : console->ports()) {
            if (!port || port->name() != QStringLiteral("Local I/O"))
                continue;
            for (int d = 0; d < port->deviceCount(); ++d) {
                const auto device = port->device(d);
                for (int k = 0; device && k < device->cardCount(); ++k) {
                    const auto card = device->card(k).lock();
                    for (const auto &sender :
                         card ? card->senderSockets() : OrvennaCore::SenderSocketList{}) {
                        if (sender->socketType() != LocalAnalogInput)
                            continue;
                        session->inputChannels()[number - 1]->receiver()->leftSocket().lock()->routeTo(
                            sender);
                        return sender;
                    }
                }
            }
        }
        return nullptr;
    }

    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::IConsole *console = nullptr;
    OrvennaCore::ISession *session = nullptr;
    QThread pluginThread;
    QObject onThread;
};

} // namespace PluginHostTest
