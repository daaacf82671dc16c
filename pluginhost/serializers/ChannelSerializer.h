#pragma once

#include "model/copy/ICopyableChannel.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <optional>
#include <utility>

namespace Orvenna::Core {

// The part every channel preset holds: name, stereo mode, gain and mute. The kind of channel
// and what a copy of it carries come from the subclasses.
class ChannelSerializer : public ICopyableChannel
{
public:
    explicit ChannelSerializer(const QJsonObject &object);

    QString name() const override;
    // Presets older than "stereoMode" kept a flag "stereo".
    ChannelMode stereoMode() const override;
    float faderGain() const override;
    bool muted() const override;

protected:
    const QJsonObject &object() const { return m_object; }

    static void writeChannelPart(const ICopyableChannel &channel, QJsonObject &object);
    // The serializer over the channel object under the document's top-level key, when it holds one.
    template <typename Serializer, typename Collaborator>
    static std::unique_ptr<Serializer> fromDocument(const QJsonDocument &document, const QString &key,
                                                    Collaborator collaborator)
    {
        const std::optional<QJsonObject> object = channelObject(document, key);
        return object ? std::make_unique<Serializer>(*object, std::move(collaborator)) : nullptr;
    }

private:
    static std::optional<QJsonObject> channelObject(const QJsonDocument &document, const QString &key);

    const QJsonObject m_object;
};

} // namespace Orvenna::Core
