#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/io/IReceiverSocket.h"
#include "model/records/IReceiverSocketData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
}

namespace Orvenna::Core {

class ICrossfadeManager;
class ISocketRegistry;

// Binds every receiver socket to its "ReceiverSocket" records, the id of the sender it is
// routed to, and after each load routes the receiver by that id.
class ReceiverSocketDataLoader
    : public DataLoader<OrvennaCore::IReceiverSocket, OrvennaCore::IReceiverSocketData>
{
public:
    using Repository =
        OrvennaCore::IRepository<OrvennaCore::IReceiverSocket, OrvennaCore::IReceiverSocketData>;

    // Routes change at once: the crossfade manager is not used.
    ReceiverSocketDataLoader(std::shared_ptr<Repository> repository,
                             std::shared_ptr<OrvennaCore::IScopeManager> scopeManager,
                             std::shared_ptr<ICrossfadeManager> crossfadeManager,
                             std::shared_ptr<ISocketRegistry> socketRegistry);

    // The first load follows the stored id whatever the sender; a later one only when the
    // sender allows the recall, and otherwise puts the live route's id back.
    void entityLoaded(OrvennaCore::IReceiverSocket *socket, bool sessionRecordAttached,
                      const DataLoadContext &context) override;

private:
    std::shared_ptr<ISocketRegistry> m_socketRegistry;
};

} // namespace Orvenna::Core
