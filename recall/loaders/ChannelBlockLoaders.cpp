/*
 * Runs the steps that follow the load of a channel's own values, written against IGangableChannel
 * so that different channel kinds can share them. load first settles gang membership, then walks
 * the blocks and last the bus sends, giving each loader the same context. The object holds only
 * shared pointers and load is const, so nothing is remembered from one channel to the next.
 */
#include "recall/loaders/ChannelBlockLoaders.h"

#include "assembly/gangs/Gang.h"
#include "assembly/gangs/IGangManager.h"
#include "model/blocks/IChannelBusSends.h"
#include "model/channels/IGangableChannel.h"

namespace Orvenna::Core {

// Only the gang manager may be null; the loaders are used without a check.
ChannelBlockLoaders::ChannelBlockLoaders(
    std::shared_ptr<IDataLoader<OrvennaCore::IInput>> inputLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IValvix>> valvixLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IOutput>> outputLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IEqualiser>> equaliserLoader,
    std::shared_ptr<IDataLoader<IPanner>> pannerLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IChannelBusSend>> busSendLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IMultiBandDynamics>> multiBandDynamicsLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IKeyedDynamics>> keyedDynamicsLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IInsert>> insertLoader,
    std::shared_ptr<OrvennaCore::IGangManager> gangManager)
    : m_inputLoader(std::move(inputLoader)), m_valvixLoader(std::move(valvixLoader)),
      m_outputLoader(std::move(outputLoader)), m_equaliserLoader(std::move(equaliserLoader)),
      m_pannerLoader(std::move(pannerLoader)), m_busSendLoader(std::move(busSendLoader)),
      m_multiBandDynamicsLoader(std::move(multiBandDynamicsLoader)),
      m_keyedDynamicsLoader(std::move(keyedDynamicsLoader)), m_insertLoader(std::move(insertLoader)),
      m_gangManager(std::move(gangManager))
{}

void ChannelBlockLoaders::load(OrvennaCore::IGangableChannel *channel, OrvennaCore::IInsert *recordingInsert,
                               const DataLoadContext &context) const
{
    // The id is read from the channel, so its own values must be loaded before this call. Id 0, an
    // expired gang or a missing gang controller each skip the join, but not the blocks below.
    if (const quint64 gangId = channel->gangId(); gangId != 0 && m_gangManager) {
        const auto gang = m_gangManager->channelGang(gangId);
        if (!gang.expired() && channel->gangController())
            channel->gangController()->joinGang(gang);
    }
    m_inputLoader->load(channel->input(), context);
    m_valvixLoader->load(channel->valvix(), context);
    m_outputLoader->load(channel->output(), context);
    m_equaliserLoader->load(channel->equaliser(), context);
    m_pannerLoader->load(channel->panner(), context);
    m_insertLoader->load(channel->preInsert(), context);
    m_insertLoader->load(channel->postInsert(), context);
    // The caller passes this insert in because it is not taken from the channel here.
    if (recordingInsert)
        m_insertLoader->load(recordingInsert, context);
    m_multiBandDynamicsLoader->load(channel->multiBandDynamics(), context);
    m_keyedDynamicsLoader->load(channel->keyedDynamics(), context);
    const OrvennaCore::IChannelBusSends *sends = channel->busSends();
    // A channel without sends is finished at this point.
    if (!sends)
        return;
    for (int index = 0; index < sends->sendCount(); ++index)
        m_busSendLoader->load(sends->sendAt(quint16(index)), context);
}

} // namespace Orvenna::Core
