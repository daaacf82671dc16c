#pragma once

#include "pluginhost/serializers/ChannelBusSendSerializer.h"
#include "pluginhost/serializers/ChannelSerializer.h"
#include "pluginhost/serializers/LazyChild.h"

#include "model/copy/ICopyableAudioChannel.h"
#include "model/copy/ICopyableGangableChannel.h"

#include <memory>
#include <mutex>

namespace Orvenna::Core {

class ISocketRegistry;

// The parts of input and bus channel presets beyond the common one: the processing order, the
// processing blocks and the bus sends.
class GangableChannelSerializer : public ChannelSerializer,
                                  public ICopyableAudioChannel,
                                  public ICopyableGangableChannel
{
public:
    GangableChannelSerializer(const QJsonObject &object, std::shared_ptr<ISocketRegistry> registry);
    ~GangableChannelSerializer() override;

    EqDynamicsOrder eqDynamicsOrder() const override;
    // Made once, on the first request from any thread; later requests hand out the same blocks.
    CopyableChannelBlocks copyableBlocks() const override;
    // Element i of "busSends" is the send to bus i.
    int sendCount() const override;
    const ICopyableChannelBusSend *busSendFor(ushort busNumber) const override;

protected:
    const std::shared_ptr<ISocketRegistry> &socketRegistry() const { return m_registry; }

    // The common, processing and send parts; false when the channel lacks one of their faces.
    static bool writeGangablePart(const ICopyableChannel &channel, QJsonObject &object);

private:
    struct OwnedBlocks;

    const std::shared_ptr<ISocketRegistry> m_registry;
    mutable std::once_flag m_blocksMade;
    mutable std::unique_ptr<OwnedBlocks> m_blocks;
    LazyChildList<ChannelBusSendSerializer> m_sends;
};

} // namespace Orvenna::Core
