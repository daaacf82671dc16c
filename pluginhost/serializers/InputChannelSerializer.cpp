/*
 * Writes and reads a whole input channel preset under one top-level key. toJson has the base class
 * write the shared parts first, then adds the recording insert, input sockets and automixer
 * settings to the same object and wraps it. fromJson looks under that same key and builds an
 * instance, whose getters read from the object held by the base. The socket registry goes to the
 * base constructor and is fetched back through socketRegistry() when the input sockets are
 * requested.
 */
#include "pluginhost/serializers/InputChannelSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

#include <utility>

namespace Orvenna::Core {

namespace {
const QString TopKey = QStringLiteral("inputChannel");
const QString RecordingInsertKey = QStringLiteral("recordingInsert");
const QString InputSocketsKey = QStringLiteral("inputSockets");
const QString AutomixerModeKey = QStringLiteral("automixerMode");
const QString AutomixerWeightKey = QStringLiteral("automixerWeight");
} // namespace

InputChannelSerializer::InputChannelSerializer(const QJsonObject &object,
                                               std::shared_ptr<ISocketRegistry> registry)
    : GangableChannelSerializer(object, std::move(registry))
{}

std::unique_ptr<InputChannelSerializer>
InputChannelSerializer::fromJson(const QJsonDocument &document, std::shared_ptr<ISocketRegistry> registry)
{
    return fromDocument<InputChannelSerializer>(document, TopKey, std::move(registry));
}

QJsonObject InputChannelSerializer::toJson(const ICopyableInputChannel &channel)
{
    // The common channel data sits behind a different interface from the input-specific data, so a
    // cast is needed to reach it.
    const auto *common = dynamic_cast<const ICopyableChannel *>(&channel);
    QJsonObject object;
    // The null test has to come first, since the second operand dereferences common.
    if (!common || !writeGangablePart(*common, object))
        return {};
    if (const ICopyableInsert *insert = channel.copyableRecordingInsert())
        object.insert(RecordingInsertKey, InsertSerializer::toJson(*insert));
    // The sockets are written together with the channel's stereo mode, which comes from the common
    // interface and not from the receiver.
    if (const ICopyableAudioReceiver *receiver = channel.copyableReceiver())
        object.insert(InputSocketsKey, AudioReceiverSerializer::toJson(*receiver, common->stereoMode()));
    object.insert(AutomixerModeKey, static_cast<int>(channel.automixMode()));
    object.insert(AutomixerWeightKey, JsonValues::numberValue(channel.automixWeight()));
    return {{TopKey, object}};
}

// Fixed rather than stored: the top-level key already tells which kind of channel the preset
// describes.
OrvennaCore::ChannelType InputChannelSerializer::channelType() const
{
    return OrvennaCore::InputChannelType;
}

ChannelCopyProperties InputChannelSerializer::copyProperties() const
{
    return ChannelCopyProperties::forInputChannel();
}

const ICopyableAudioReceiver *InputChannelSerializer::copyableReceiver() const
{
    return m_inputSockets.get(object().value(InputSocketsKey), socketRegistry());
}

const ICopyableInsert *InputChannelSerializer::copyableRecordingInsert() const
{
    return m_recordingInsert.get(object().value(RecordingInsertKey));
}

// MixerB is the upper bound; a larger stored number reads as 0.
AutomixerMode InputChannelSerializer::automixMode() const
{
    return JsonValues::enumeration(object(), AutomixerModeKey, MixerB);
}

float InputChannelSerializer::automixWeight() const
{
    return JsonValues::number(object(), AutomixerWeightKey);
}

} // namespace Orvenna::Core
