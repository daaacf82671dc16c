#pragma once

// A whole real console with a scope manager over recall-scope records the test sets, and a
// way to run a recall on Qt's global pool as a snapshot load does.

#include "tests/support/ConsoleAssembly.h"
#include "tests/support/ScopeTestDoubles.h"

#include "assembly/console/Console.h"
#include "assembly/scopes/ScopeManager.h"
#include "assembly/session/ISession.h"
#include "model/channels/IBusChannel.h"
#include "model/records/IChannelLoadScopeData.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace RecallTesting {

// Runs a recall on a pool thread, as a snapshot load does, and waits for its end.
inline void runOnPool(const std::function<void()> &recall)
{
    QThreadPool::globalInstance()->start(recall);
    QThreadPool::globalInstance()->waitForDone();
}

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
