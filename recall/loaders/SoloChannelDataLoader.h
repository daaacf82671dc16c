/*
 * Declares the loader that restores a solo channel and then hands its blocks on to other loaders.
 * The channel's own fields go through the DataLoader base, while the shared block loaders held
 * here are called from entityLoaded, after the channel's record has been applied.
 */
#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/channels/ISoloChannel.h"
#include "model/records/ISoloChannelData.h"

#include <memory>

namespace OrvennaCore {
// Forward declarations are enough because these types appear here only as template arguments or
// behind shared pointers; the .cpp file needs no more than that for the blocks either.
class IEqualiser;
class IInput;
class IInsert;
class IKeyedDynamics;
class IMultiBandDynamics;
class IOutput;
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

// Belongs to Orvenna::Core, unlike the block types above; declared in OrvennaCore it would be a
// different type.
class IPanner;

// Binds the solo channels to their session records (their data scope keeps snapshots out)
// and after each load loads the channel's blocks.
class SoloChannelDataLoader : public DataLoader<OrvennaCore::ISoloChannel, OrvennaCore::ISoloChannelData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::ISoloChannel, OrvennaCore::ISoloChannelData>;

    // The block loaders must not be null, as entityLoaded calls them unchecked.
    SoloChannelDataLoader(
        std::shared_ptr<Repository> repository, std::shared_ptr<IDataLoader<OrvennaCore::IInput>> inputLoader,
        std::shared_ptr<IDataLoader<OrvennaCore::IOutput>> outputLoader,
        std::shared_ptr<IDataLoader<OrvennaCore::IEqualiser>> equaliserLoader,
        std::shared_ptr<IDataLoader<IPanner>> pannerLoader,
        std::shared_ptr<IDataLoader<OrvennaCore::IMultiBandDynamics>> multiBandDynamicsLoader,
        std::shared_ptr<IDataLoader<OrvennaCore::IKeyedDynamics>> keyedDynamicsLoader,
        std::shared_ptr<IDataLoader<OrvennaCore::IInsert>> insertLoader,
        std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);

    void entityLoaded(OrvennaCore::ISoloChannel *channel, bool sessionRecordAttached,
                      const DataLoadContext &context) override;

private:
    std::shared_ptr<IDataLoader<OrvennaCore::IInput>> m_inputLoader;
    std::shared_ptr<IDataLoader<OrvennaCore::IOutput>> m_outputLoader;
    std::shared_ptr<IDataLoader<OrvennaCore::IEqualiser>> m_equaliserLoader;
    std::shared_ptr<IDataLoader<IPanner>> m_pannerLoader;
    std::shared_ptr<IDataLoader<OrvennaCore::IMultiBandDynamics>> m_multiBandDynamicsLoader;
    std::shared_ptr<IDataLoader<OrvennaCore::IKeyedDynamics>> m_keyedDynamicsLoader;
    // Used twice per channel, for the insert before and the one after.
    std::shared_ptr<IDataLoader<OrvennaCore::IInsert>> m_insertLoader;
};

} // namespace Orvenna::Core
