/*
 * Reads and writes the fields channel presets have in common and finds the channel object inside a
 * document. For writing, a subclass has its own object filled here before wrapping it under a
 * top-level key; for reading, channelObject unwraps that key first and the getters then look up
 * values on demand.
 */
#include "pluginhost/serializers/ChannelSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

namespace Orvenna::Core {

namespace {
const QString NameKey = QStringLiteral("name");
const QString StereoModeKey = QStringLiteral("stereoMode");
const QString OldStereoKey = QStringLiteral("stereo");
const QString GainKey = QStringLiteral("gain");
const QString MuteKey = QStringLiteral("mute");
} // namespace

ChannelSerializer::ChannelSerializer(const QJsonObject &object) : m_object(object) {}

QString ChannelSerializer::name() const
{
    return JsonValues::text(m_object, NameKey);
}

ChannelMode ChannelSerializer::stereoMode() const
{
    // The old flag counts only when "stereoMode" is absent: {"stereo": true} alone gives Stereo,
    // while a preset holding both keys goes by "stereoMode".
    if (!m_object.contains(StereoModeKey))
        return JsonValues::flag(m_object, OldStereoKey) ? Stereo : Mono;
    return JsonValues::enumeration(m_object, StereoModeKey, LRM);
}

float ChannelSerializer::faderGain() const
{
    return JsonValues::number(m_object, GainKey);
}

bool ChannelSerializer::muted() const
{
    return JsonValues::flag(m_object, MuteKey);
}

void ChannelSerializer::writeChannelPart(const ICopyableChannel &channel, QJsonObject &object)
{
    object.insert(NameKey, channel.name());
    object.insert(StereoModeKey, static_cast<int>(channel.stereoMode()));
    object.insert(GainKey, JsonValues::numberValue(channel.faderGain()));
    object.insert(MuteKey, channel.muted());
}

std::optional<QJsonObject> ChannelSerializer::channelObject(const QJsonDocument &document, const QString &key)
{
    if (!document.isObject())
        return std::nullopt;
    const QJsonValue value = document.object().value(key);
    // A missing key yields an undefined value and fails here too; an empty object passes.
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

} // namespace Orvenna::Core
