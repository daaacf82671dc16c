/*
 * Recalls a receiver's route in two stages. The field table first brings the stored sender id into
 * the socket, then entityLoaded looks that id up in the socket registry and makes, clears or keeps
 * the actual route.
 */
#include "recall/loaders/ReceiverSocketDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"
#include "model/io/ISenderSocket.h"
#include "model/io/ISocketRegistry.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IReceiverSocket;
using OrvennaCore::IReceiverSocketData;
using OrvennaCore::IScopeManager;

// This row has no predicate of its own; the scope test is the one the constructor passes for the
// whole loader.
auto receiverSocketFields()
{
    return std::make_tuple(
        LoaderFunctionMapping{&IReceiverSocket::routedSocketIdChanged, &IReceiverSocket::setRoutedSocketId,
                              &IReceiverSocket::routedSocketId, &IReceiverSocketData::setRoutedSocketId,
                              &IReceiverSocketData::routedSocketId, "routedSocketId"});
}

} // namespace

ReceiverSocketDataLoader::ReceiverSocketDataLoader(std::shared_ptr<Repository> repository,
                                                   std::shared_ptr<OrvennaCore::IScopeManager> scopeManager,
                                                   std::shared_ptr<ICrossfadeManager>,
                                                   std::shared_ptr<ISocketRegistry> socketRegistry)
    : DataLoader(std::move(repository), makeDataLoaderParts<IReceiverSocket, IReceiverSocketData>(
                                            std::move(scopeManager), nullptr,
                                            &IScopeManager::isReceiverSocketInScope, receiverSocketFields())),
      m_socketRegistry(std::move(socketRegistry))
{}

// Runs after the record's id has reached the socket, so routedSocketId() may differ from the live
// route here.
void ReceiverSocketDataLoader::entityLoaded(IReceiverSocket *socket, bool sessionRecordAttached,
                                            const DataLoadContext &context)
{
    const std::weak_ptr<OrvennaCore::ISenderSocket> stored =
        m_socketRegistry->senderSocketBySocketInfoId(socket->routedSocketId());
    // Holding the shared pointer keeps the sender alive through the checks below.
    const auto sender = stored.lock();
    // An id with no living sender behind it clears the route.
    if (!sender) {
        socket->routeTo({});
        return;
    }
    if (!sessionRecordAttached && !sender->isRecallAllowed(context.snapshotId)) {
        // The route stays; so must the id the records take, or a saved session would reroute.
        const auto live = socket->routedSocket().lock();
        // With 3 live and 7 stored but refused, the id goes back to 3; with no live route it
        // becomes 0.
        socket->setRoutedSocketId(live ? live->socketInfoId() : 0);
        return;
    }
    socket->routeTo(stored);
}

} // namespace Orvenna::Core
