#pragma once

#include "recall/loaders/ChannelBlockLoaders.h"
#include "recall/loaders/DataLoader.h"

#include "model/channels/IBusChannel.h"
#include "model/records/IBusChannelData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

class ICrossfadeManager;

// Binds the aux, group, master and matrix channels to their "Channel" records, fades recalled
// fader gains, and after each load rejoins the channel's gang and loads its blocks and sends.
class BusChannelDataLoader : public DataLoader<OrvennaCore::IBusChannel, OrvennaCore::IBusChannelData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::IBusChannel, OrvennaCore::IBusChannelData>;

    // The block loaders are the one set the composition root builds for both channel loaders.
    BusChannelDataLoader(std::shared_ptr<Repository> repository, ChannelBlockLoaders blocks,
                         std::shared_ptr<OrvennaCore::IScopeManager> scopeManager,
                         std::shared_ptr<ICrossfadeManager> crossfadeManager);

    void entityLoaded(OrvennaCore::IBusChannel *channel, bool sessionRecordAttached,
                      const DataLoadContext &context) override;

private:
    ChannelBlockLoaders m_blocks;
};

} // namespace Orvenna::Core
