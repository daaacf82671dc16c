#pragma once

// A real session from the console factories, with its scope manager's stored scope records
// reachable, for the loaders of its channels and blocks.

#include "tests/support/ConsoleAssembly.h"

#include "assembly/session/ISession.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IControlGroupChannelMemberResolver.h"
#include "model/channels/IInputChannel.h"

#include <QObject>

#include <memory>

namespace RecallTesting {

// Snapshot ids of the loader tests: the one loaded and a second one.
constexpr quint64 LoadedSnapshot = 7;
constexpr quint64 OtherSnapshot = 8;

struct LoaderConsole
{
    LoaderConsole()
    {
        std::shared_ptr<Orvenna::Core::ISamplerateSource> rates =
            std::make_shared<Orvenna::Core::SamplerateSource>();
        session = console.sessionFactory.createSession(&console.state, rates, &root);
        for (OrvennaCore::IBusChannel *bus : session->busChannels())
            scopeManager()->registerBusChannel(bus);
    }

    std::shared_ptr<OrvennaCore::ScopeManager> scopeManager() const { return console.channels.scopeManager; }
    const Orvenna::Core::IControlGroupChannelMemberResolver &resolver() const
    {
        return *dynamic_cast<const Orvenna::Core::IControlGroupChannelMemberResolver *>(session);
    }
    OrvennaCore::IInputChannel *input(int number) const { return session->inputChannels().at(number - 1); }
    OrvennaCore::IBusChannel *bus(int number) const { return session->busChannels().at(number - 1); }
    OrvennaCore::IControlGroupChannel *controlGroup(int number) const
    {
        return session->controlGroupChannels().at(number);
    }

    // A channel's own load-scope record (made with every flag set when missing).
    std::shared_ptr<InMemoryChannelLoadScopeData> channelScope(int channelType, quint16 number) const
    {
        return console.channels.channelScopeRecords->record(0, channelType, number);
    }
    // The kind-wide record of a channel kind.
    std::shared_ptr<InMemoryChannelLoadScopeData> kindScope(int kind) const
    {
        return console.channels.channelScopeRecords->record(1, kind, 0);
    }
    // The kind-wide record of an object type.
    std::shared_ptr<InMemoryLoadScope> objectTypeScope(int objectType) const
    {
        return console.channels.objectScopeRecords->record(1, objectType, 0);
    }

    TestSupport::ConsoleAssembly console;
    QObject root;
    OrvennaCore::ISession *session = nullptr;
};

} // namespace RecallTesting
