#pragma once

#include "pluginhost/serializers/AudioReceiverSerializer.h"
#include "pluginhost/serializers/GangableChannelSerializer.h"
#include "pluginhost/serializers/InsertSerializer.h"
#include "pluginhost/serializers/LazyChild.h"

#include "model/copy/ICopyableInputChannel.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace Orvenna::Core {

class ISocketRegistry;

// An input channel preset ("inputChannel"): the gangable parts, the recording insert, the input
// sockets and the automixer settings.
class InputChannelSerializer : public GangableChannelSerializer, public ICopyableInputChannel
{
public:
    InputChannelSerializer(const QJsonObject &object, std::shared_ptr<ISocketRegistry> registry);

    // Null unless the document's "inputChannel" holds an object.
    static std::unique_ptr<InputChannelSerializer> fromJson(const QJsonDocument &document,
                                                            std::shared_ptr<ISocketRegistry> registry);
    // {"inputChannel": …}; empty when the channel lacks a face the parts need.
    static QJsonObject toJson(const ICopyableInputChannel &channel);

    OrvennaCore::ChannelType channelType() const override;
    ChannelCopyProperties copyProperties() const override;

    const ICopyableAudioReceiver *copyableReceiver() const override;
    const ICopyableInsert *copyableRecordingInsert() const override;
    AutomixerMode automixMode() const override;
    float automixWeight() const override;

private:
    LazyChild<InsertSerializer> m_recordingInsert;
    LazyChild<AudioReceiverSerializer> m_inputSockets;
};

} // namespace Orvenna::Core
