/*
 * Puts the core plug-in host together from the gathered parts. Each controller is built from the
 * session or a shared service, then all are moved into the host, which is returned in a shared
 * pointer with its own deleter. Without a console the session is null, and the host is still
 * built.
 */
#include "pluginhost/PluginHostBuilder.h"

#include "pluginhost/ChannelController.h"
#include "pluginhost/ConsolePropertyController.h"
#include "pluginhost/CorePluginManager.h"
#include "pluginhost/GraphicEQController.h"
#include "pluginhost/MatrixController.h"
#include "pluginhost/MeterController.h"
#include "pluginhost/SnapshotController.h"

#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"
#include "model/ThreadAwareDelete.h"

namespace Orvenna::Core {

namespace {

void releaseHost(PluginManager *host)
{
    // Cuts the connections that start at the host's signals. This comes first because the deletion
    // may happen later on another thread, and receivers should hear nothing in between.
    QObject::disconnect(host, nullptr, nullptr, nullptr);
    OrvennaCore::deleteNowOrOnItsThread(host);
}

} // namespace

std::shared_ptr<PluginManager> buildPluginManager(const PluginHostParts &parts)
{
    // Captures the parts by reference, so it must not outlive this call.
    auto session = [&parts] { return parts.console ? parts.console->session() : nullptr; };
    auto channels = std::make_unique<ChannelController>(session());
    auto properties = std::make_unique<ConsolePropertyController>(parts.consoleSettings, session(),
                                                                  parts.sessionManager, parts.pluginData);
    // Without a session both arguments are empty, and the matrix controller then connects nothing.
    auto matrices = std::make_unique<MatrixController>(
        session() ? session()->matrixInputs() : OrvennaCore::ISession::MatrixInputs{}, session());
    auto graphicEqualisers =
        std::make_unique<GraphicEQController>(session() ? session()->graphicEqualiserModel() : nullptr);
    auto meters = std::make_unique<MeterController>(parts.meterStore);
    auto snapshots = std::make_unique<SnapshotController>(parts.snapshotManager);
    // Created with new because make_shared cannot take a custom deleter.
    auto *host = new PluginManager(std::move(snapshots), std::move(meters), std::move(graphicEqualisers),
                                   std::move(matrices), std::move(properties), std::move(channels),
                                   parts.consoleSettings, parts.serverConnections, session(),
                                   parts.snapshotManager.get());
    // This also arms shared_from_this, so the host must not be put into a second, separate shared
    // pointer.
    return std::shared_ptr<PluginManager>(host, &releaseHost);
}

} // namespace Orvenna::Core
