/*
 * Declares the input channel form of the generic DataLoader. The base class binds the channel's
 * own values to the record, and the entityLoaded override adds what is loaded through other
 * loaders.
 */
#pragma once

#include "ChannelBlockLoaders.h"
#include "DataLoader.h"

#include "model/IInputChannel.h"
#include "model/IInputChannelData.h"

#include <memory>

namespace OrvennaCore {
// Forward declarations are enough because these types appear here only as template arguments of
// pointers and loaders; code that calls into them has to include their headers itself.
class IChannelBusSend;
class IEqualiser;
class IGangManager;
class IInput;
class IInsert;
class IKeyedDynamics;
class IMultiBandDynamics;
class IOutput;
class IScopeManager;
class IValvix;
} // namespace OrvennaCore

namespace Orvenna::Core {

class ICrossfadeManager;
class IPanner;

// Binds the input channels to their "Channel" records, fades recalled fader gains, and after
// each load rejoins the channel's gang and loads its blocks and bus sends.
class InputChannelDataLoader : public DataLoader<OrvennaCore::IInputChannel, OrvennaCore::IInputChannelData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::IInputChannel, OrvennaCore::IInputChannelData>;

    InputChannelDataLoader(
        std::shared_ptr<Repository> repository, std::shared_ptr<IDataLoader<OrvennaCore::IInput>> inputLoader,
        std::shared_ptr<IDataLoader<OrvennaCore::IValvix>> valvixLoader,
        std::shared_ptr<IDataLoader<OrvennaCore::IOutput>> outputLoader,
        std::shared_ptr<IDataLoader<OrvennaCore::IEqualiser>> equaliserLoader,
        std::shared_ptr<IDataLoader<IPanner>> pannerLoader,
        std::shared_ptr<IDataLoader<OrvennaCore::IChannelBusSend>> busSendLoader,
        std::shared_ptr<IDataLoader<OrvennaCore::IMultiBandDynamics>> multiBandDynamicsLoader,
        std::shared_ptr<IDataLoader<OrvennaCore::IKeyedDynamics>> keyedDynamicsLoader,
        std::shared_ptr<IDataLoader<OrvennaCore::IInsert>> insertLoader,
        std::shared_ptr<OrvennaCore::IGangManager> gangManager,
        std::shared_ptr<OrvennaCore::IScopeManager> scopeManager,
        std::shared_ptr<ICrossfadeManager> crossfadeManager);

    // The base passes control here once per loaded channel; the context must be handed on to the
    // nested loads so that they belong to the same load.
    void entityLoaded(OrvennaCore::IInputChannel *channel, bool sessionRecordAttached,
                      const DataLoadContext &context) override;

private:
    // Held by value, but it keeps shared pointers inside, so a copy still uses the same loaders.
    ChannelBlockLoaders m_blocks;
};

} // namespace Orvenna::Core
