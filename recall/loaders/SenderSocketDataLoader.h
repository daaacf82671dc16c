#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/io/ISenderSocket.h"
#include "model/records/ISenderSocketData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
}

namespace Orvenna::Core {

class ICrossfadeManager;

// Binds every sender socket to its "SenderSocket" records: phantom power, trim, gain,
// sample-rate conversion, frequency, pad and the mic/line switch, recalled together.
class SenderSocketDataLoader : public DataLoader<OrvennaCore::ISenderSocket, OrvennaCore::ISenderSocketData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::ISenderSocket, OrvennaCore::ISenderSocketData>;

    // Socket settings recall at once: the crossfade manager is not used.
    SenderSocketDataLoader(std::shared_ptr<Repository> repository,
                           std::shared_ptr<OrvennaCore::IScopeManager> scopeManager,
                           std::shared_ptr<ICrossfadeManager> crossfadeManager);
};

} // namespace Orvenna::Core
