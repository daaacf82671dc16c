#pragma once

// A whole real console with a scope manager over recall-scope records the test sets, and a
// way to run a recall on Qt's global pool as a snapshot load does.

#include "ConsoleAssembly.h"
#include "ScopeTestDoubles.h"

#include "assembly/Console.h"
#include "assembly/ISession.h"
#include "assembly/ScopeManager.h"
#include "model/IBusChannel.h"
#include "model/IChannelLoadScopeData.h"

#include <QRunnable>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>

namespace RecallTesting {

class ConsoleLoaderFixture : public ::testing::Test
{
protected:
    using Flag = void (OrvennaCore::IChannelLoadScopeData::*)(bool);

    ConsoleLoaderFixture()
    {
        console = assembly.consoleFactory.createConsole(&owner);
        assembly.state.applySessionDefaults();
        session = console->session();
        for (OrvennaCore::IBusChannel *bus : session->busChannels())
            scopeManager->registerBusChannel(bus);
    }

    // The channel's own recall-scope record (kind false) or that of its channel kind.
    void setChannelFlag(int channelTypeOrKind, quint16 channelNumber, Flag flag, bool load, bool kind = false)
    {
        const auto record = kind ? channelScopes->record(1, channelTypeOrKind, 0)
                                 : channelScopes->record(0, channelTypeOrKind, channelNumber);
        ((*record).*flag)(load);
    }
    // The per-object record (type-wide false) or the type-wide record of an object kind.
    void setObjectScope(int objectKind, quint64 identifier, bool enabled, bool typeWide = false)
    {
        objectScopes->record(typeWide ? 1 : 0, objectKind, typeWide ? 0 : identifier)
            ->setScopeEnabled(enabled);
    }

    // Runs the recall on a pool thread and waits for its end.
    static void onPool(const std::function<void()> &recall)
    {
        std::promise<void> done;
        QThreadPool::globalInstance()->start(QRunnable::create([&] {
            recall();
            done.set_value();
        }));
        done.get_future().wait();
    }

    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::IConsole *console = nullptr;
    OrvennaCore::ISession *session = nullptr;
    std::shared_ptr<InMemoryChannelScopeRepository> channelScopes =
        std::make_shared<InMemoryChannelScopeRepository>();
    std::shared_ptr<InMemoryScopeRepository> objectScopes = std::make_shared<InMemoryScopeRepository>();
    std::shared_ptr<OrvennaCore::ScopeManager> scopeManager =
        std::make_shared<OrvennaCore::ScopeManager>(channelScopes, objectScopes);
};

} // namespace RecallTesting
