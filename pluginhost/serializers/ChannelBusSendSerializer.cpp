/*
 * Converts one bus send to a JSON object with the panner nested inside, and reads the same values
 * back. Nothing is looked up on construction: each getter goes to the kept object when called.
 * Writer and getters share the key constants, so a changed key alters both directions together and
 * leaves sends saved under the old key unread.
 */
#include "pluginhost/serializers/ChannelBusSendSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

namespace Orvenna::Core {

namespace {
const QString GainKey = QStringLiteral("gain");
const QString EnabledKey = QStringLiteral("enabled");
const QString PositionKey = QStringLiteral("position");
// Spelled with a lower-case m, unlike a bus channel's "busMode".
const QString BusModeKey = QStringLiteral("busmode");
const QString PanKey = QStringLiteral("pan");
} // namespace

ChannelBusSendSerializer::ChannelBusSendSerializer(const QJsonObject &object) : m_object(object) {}

QJsonObject ChannelBusSendSerializer::toJson(const ICopyableChannelBusSend &send)
{
    // Position and bus mode go in as enumerator numbers, so reordering either enum would change
    // the meaning of saved sends.
    QJsonObject object{{GainKey, JsonValues::numberValue(send.gain())},
                       {EnabledKey, send.enabled()},
                       {PositionKey, static_cast<int>(send.position())},
                       {BusModeKey, static_cast<int>(send.busMode())}};
    // A send without a panner gets no "pan" key at all.
    if (const ICopyablePanner *panner = send.copyablePanner())
        object.insert(PanKey, PannerSerializer::toJson(*panner));
    return object;
}

float ChannelBusSendSerializer::gain() const
{
    return JsonValues::number(m_object, GainKey);
}

bool ChannelBusSendSerializer::enabled() const
{
    return JsonValues::flag(m_object, EnabledKey);
}

OrvennaCore::ChannelBusSendPosition ChannelBusSendSerializer::position() const
{
    return JsonValues::enumeration(m_object, PositionKey, OrvennaCore::PreMute);
}

const ICopyablePanner *ChannelBusSendSerializer::copyablePanner() const
{
    // Without a "pan" key, value() yields an undefined QJsonValue, and that is what the LazyChild
    // receives.
    return m_panner.get(m_object.value(PanKey));
}

OrvennaCore::BusMode ChannelBusSendSerializer::busMode() const
{
    return JsonValues::enumeration(m_object, BusModeKey, OrvennaCore::MatrixBusMode);
}

} // namespace Orvenna::Core
