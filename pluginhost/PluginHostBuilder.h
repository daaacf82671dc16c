#pragma once

#include <memory>

namespace Orvenna {
class IServerConnectionManager;
}

namespace OrvennaCore {
class IConsole;
class ISnapshotManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

class IConsoleSettings;
class IMeterStore;
class IPluginDataRepository;
class ISessionManager;
class PluginManager;

// What the composition root gathers on the GUI thread for the core plug-in host.
struct PluginHostParts
{
    OrvennaCore::IConsole *console = nullptr;
    std::shared_ptr<OrvennaCore::ISnapshotManager> snapshotManager;
    std::shared_ptr<IMeterStore> meterStore;
    std::shared_ptr<IConsoleSettings> consoleSettings;
    ISessionManager *sessionManager = nullptr;
    std::shared_ptr<IPluginDataRepository> pluginData;
    std::shared_ptr<Orvenna::IServerConnectionManager> serverConnections;
};

// Runs on "PluginThread": builds the six controllers and the host and returns the host in the
// shared pointer the root keeps. Its deleter disconnects the host and has it deleted on its own
// thread, or at once when that thread no longer runs. The root stores the pointer, wakes the
// waiting GUI thread and then calls loadPlugins on this thread.
std::shared_ptr<PluginManager> buildPluginManager(const PluginHostParts &parts);

} // namespace Orvenna::Core
