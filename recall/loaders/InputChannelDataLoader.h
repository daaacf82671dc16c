#pragma once

#include "recall/loaders/ChannelBlockLoaders.h"
#include "recall/loaders/DataLoader.h"

#include "model/channels/IInputChannel.h"
#include "model/records/IInputChannelData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

class ICrossfadeManager;

// Binds the input channels to their "Channel" records, fades recalled fader gains, and after
// each load rejoins the channel's gang and loads its blocks and bus sends.
class InputChannelDataLoader : public DataLoader<OrvennaCore::IInputChannel, OrvennaCore::IInputChannelData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::IInputChannel, OrvennaCore::IInputChannelData>;

    // The block loaders are the one set the composition root builds for both channel loaders.
    InputChannelDataLoader(std::shared_ptr<Repository> repository, ChannelBlockLoaders blocks,
                           std::shared_ptr<OrvennaCore::IScopeManager> scopeManager,
                           std::shared_ptr<ICrossfadeManager> crossfadeManager);

    void entityLoaded(OrvennaCore::IInputChannel *channel, bool sessionRecordAttached,
                      const DataLoadContext &context) override;

private:
    ChannelBlockLoaders m_blocks;
};

} // namespace Orvenna::Core
