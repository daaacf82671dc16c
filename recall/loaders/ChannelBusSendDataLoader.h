#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IChannelBusSend.h"
#include "model/records/IChannelBusSendData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
}

namespace Orvenna::Core {

class IPanner;

// Binds a channel's send to a bus to its "ChannelBusSend" record (the values the send keeps
// per bus mode and its position) and after each load loads the send's pan block.
class ChannelBusSendDataLoader
    : public DataLoader<OrvennaCore::IChannelBusSend, OrvennaCore::IChannelBusSendData>
{
public:
    using Repository =
        OrvennaCore::IRepository<OrvennaCore::IChannelBusSend, OrvennaCore::IChannelBusSendData>;

    ChannelBusSendDataLoader(std::shared_ptr<Repository> repository,
                             std::shared_ptr<IDataLoader<IPanner>> panLoader,
                             std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);

    void entityLoaded(OrvennaCore::IChannelBusSend *send, bool sessionRecordAttached,
                      const DataLoadContext &context) override;

private:
    std::shared_ptr<IDataLoader<IPanner>> m_panLoader;
};

} // namespace Orvenna::Core
