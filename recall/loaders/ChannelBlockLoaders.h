#pragma once

#include "recall/loaders/IDataLoader.h"

#include <memory>

namespace OrvennaCore {
class IChannelBusSend;
class IEqualiser;
class IGangManager;
class IGangableChannel;
class IInput;
class IInsert;
class IKeyedDynamics;
class IMultiBandDynamics;
class IOutput;
class IValvix;
} // namespace OrvennaCore

namespace Orvenna::Core {

class IPanner;

// What a channel loader does after each load of an input or bus channel: rejoin the
// channel's stored gang, then load its blocks and its bus sends through their loaders.
class ChannelBlockLoaders
{
public:
    ChannelBlockLoaders(std::shared_ptr<IDataLoader<OrvennaCore::IInput>> inputLoader,
                        std::shared_ptr<IDataLoader<OrvennaCore::IValvix>> valvixLoader,
                        std::shared_ptr<IDataLoader<OrvennaCore::IOutput>> outputLoader,
                        std::shared_ptr<IDataLoader<OrvennaCore::IEqualiser>> equaliserLoader,
                        std::shared_ptr<IDataLoader<IPanner>> pannerLoader,
                        std::shared_ptr<IDataLoader<OrvennaCore::IChannelBusSend>> busSendLoader,
                        std::shared_ptr<IDataLoader<OrvennaCore::IMultiBandDynamics>> multiBandDynamicsLoader,
                        std::shared_ptr<IDataLoader<OrvennaCore::IKeyedDynamics>> keyedDynamicsLoader,
                        std::shared_ptr<IDataLoader<OrvennaCore::IInsert>> insertLoader,
                        std::shared_ptr<OrvennaCore::IGangManager> gangManager);

    // Blocks in strip order; a recording insert (null for channels without one) follows the
    // post insert. Bus sends by index, the count read again before each send.
    void load(OrvennaCore::IGangableChannel *channel, OrvennaCore::IInsert *recordingInsert,
              const DataLoadContext &context) const;

private:
    std::shared_ptr<IDataLoader<OrvennaCore::IInput>> m_inputLoader;
    std::shared_ptr<IDataLoader<OrvennaCore::IValvix>> m_valvixLoader;
    std::shared_ptr<IDataLoader<OrvennaCore::IOutput>> m_outputLoader;
    std::shared_ptr<IDataLoader<OrvennaCore::IEqualiser>> m_equaliserLoader;
    std::shared_ptr<IDataLoader<IPanner>> m_pannerLoader;
    std::shared_ptr<IDataLoader<OrvennaCore::IChannelBusSend>> m_busSendLoader;
    std::shared_ptr<IDataLoader<OrvennaCore::IMultiBandDynamics>> m_multiBandDynamicsLoader;
    std::shared_ptr<IDataLoader<OrvennaCore::IKeyedDynamics>> m_keyedDynamicsLoader;
    std::shared_ptr<IDataLoader<OrvennaCore::IInsert>> m_insertLoader;
    std::shared_ptr<OrvennaCore::IGangManager> m_gangManager;
};

} // namespace Orvenna::Core
