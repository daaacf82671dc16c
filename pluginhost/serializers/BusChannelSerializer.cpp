/*
 * Turns a bus channel into a preset object and reads such an object back as a bus channel. The
 * shared channel parts go through the base class; the code here adds the bus mode, from which both
 * the channel type and the copy properties are derived on reading, so they follow the one stored
 * value.
 */
#include "pluginhost/serializers/BusChannelSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

#include <utility>

namespace Orvenna::Core {

namespace {
const QString TopKey = QStringLiteral("busChannel");
const QString BusModeKey = QStringLiteral("busMode");
} // namespace

BusChannelSerializer::BusChannelSerializer(const QJsonObject &object,
                                           std::shared_ptr<ISocketRegistry> registry)
    : GangableChannelSerializer(object, std::move(registry))
{}

std::unique_ptr<BusChannelSerializer>
BusChannelSerializer::fromJson(const QJsonDocument &document, std::shared_ptr<ISocketRegistry> registry)
{
    return fromDocument<BusChannelSerializer>(document, TopKey, std::move(registry));
}

QJsonObject BusChannelSerializer::toJson(const ICopyableBusChannel &channel)
{
    // The common parts are written from an ICopyableChannel, so the same object is cast to that
    // interface. If the cast or the gangable part fails, the result is empty and anything already
    // written is dropped.
    const auto *common = dynamic_cast<const ICopyableChannel *>(&channel);
    QJsonObject object;
    if (!common || !writeGangablePart(*common, object))
        return {};
    // Stored as the enumerator's number, so renumbering BusMode would change the meaning of saved
    // presets.
    object.insert(BusModeKey, static_cast<int>(channel.busMode()));
    return {{TopKey, object}};
}

OrvennaCore::ChannelType BusChannelSerializer::channelType() const
{
    switch (busMode()) {
    case OrvennaCore::MasterBusMode:
        return OrvennaCore::MasterChannelType;
    case OrvennaCore::MatrixBusMode:
        return OrvennaCore::MatrixChannelType;
    default:
        return OrvennaCore::BusChannelType;
    }
}

ChannelCopyProperties BusChannelSerializer::copyProperties() const
{
    return ChannelCopyProperties::forBusChannel(busMode());
}

OrvennaCore::BusMode BusChannelSerializer::busMode() const
{
    return JsonValues::enumeration(object(), BusModeKey, OrvennaCore::MatrixBusMode);
}

} // namespace Orvenna::Core
