#pragma once

#include "pluginhost/serializers/LazyChild.h"
#include "pluginhost/serializers/ReceiverSocketSerializer.h"

#include "model/ModelTypes.h"
#include "model/copy/ICopyableAudioReceiver.h"

#include <QJsonObject>

#include <memory>

namespace Orvenna::Core {

class ISocketRegistry;

// The input sockets of an input channel preset ("inputSockets"): left, right and centre.
class AudioReceiverSerializer : public ICopyableAudioReceiver
{
public:
    AudioReceiverSerializer(const QJsonObject &object, std::shared_ptr<ISocketRegistry> registry);

    // The sockets the channel's stereo mode uses: left; right unless mono; centre in LCR and LRM.
    static QJsonObject toJson(const ICopyableAudioReceiver &receiver, ChannelMode stereoMode);

    const ICopyableReceiverSocket *copyableFirstSocket() const override;
    const ICopyableReceiverSocket *copyableSecondSocket() const override;
    const ICopyableReceiverSocket *copyableCentreSocket() const override;

private:
    const QJsonObject m_object;
    const std::shared_ptr<ISocketRegistry> m_registry;
    LazyChild<ReceiverSocketSerializer> m_left;
    LazyChild<ReceiverSocketSerializer> m_right;
    LazyChild<ReceiverSocketSerializer> m_centre;
};

} // namespace Orvenna::Core
