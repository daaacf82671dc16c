/*
 * Stores which sender a receiver socket is routed to, along with that sender's settings, and
 * answers both from the stored JSON. Writing describes the sender by its hardware position;
 * reading checks that the description is complete, adjusts old socket numbers and asks the
 * registry for the matching sender. The settings are read from the JSON and not from the sender
 * found, so they stay available when the route leads nowhere.
 */
#include "pluginhost/serializers/ReceiverSocketSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

#include "model/io/ISenderSocket.h"
#include "model/io/ISocketInfo.h"
#include "model/io/ISocketRegistry.h"

#include <array>
#include <utility>

namespace Orvenna::Core {

namespace {

const QString RouteKey = QStringLiteral("route");
const QString PropertiesKey = QStringLiteral("properties");

// Keys inside the route object. All but the version must be present for a route to be looked up.
const QString VersionKey = QStringLiteral("version");
const QString PortTypeKey = QStringLiteral("portType");
const QString PortNumberKey = QStringLiteral("portNumber");
const QString PortDeviceTypeKey = QStringLiteral("portDeviceType");
const QString DeviceTypeKey = QStringLiteral("deviceType");
const QString DeviceNumberKey = QStringLiteral("deviceNumber");
const QString CardTypeKey = QStringLiteral("cardType");
const QString CardNumberKey = QStringLiteral("cardNumber");
const QString SocketTypeKey = QStringLiteral("type");
const QString IdKey = QStringLiteral("id");

// Keys inside the properties object; each is written only if the sender has that property.
const QString TrimKey = QStringLiteral("trim");
const QString GainKey = QStringLiteral("gain");
const QString PhantomKey = QStringLiteral("phantom");
const QString PadKey = QStringLiteral("pad");
const QString FrequencyKey = QStringLiteral("frequency");
const QString SrcKey = QStringLiteral("src");
const QString SwitchMicKey = QStringLiteral("switchMic");

// Only routes with this card type and this socket type together are candidates for renumbering.
constexpr int InternalCardType = 6;
constexpr int InternalSocketType = 1;

// Routes stored before versioning name some internal sockets by their older numbers.
quint16 renumberedInternalId(quint16 id)
{
    // Each range returns at once because the results overlap the next range: 1440 becomes 1920,
    // which the second test would otherwise move on to 2640. For the same reason an id must not
    // pass through here twice.
    if (id >= 1440 && id <= 1919)
        return static_cast<quint16>(id + 480);
    // 1920 becomes 2640 and 2189 becomes 2909.
    if (id >= 1920 && id <= 2189)
        return static_cast<quint16>(id + 720);
    // 2700 becomes 3000 and 2759 becomes 3059.
    if (id >= 2700 && id <= 2759)
        return static_cast<quint16>(id + 300);
    // Ids outside the three ranges, such as 2190 to 2699, keep their number.
    return id;
}

QJsonObject routeOf(const OrvennaCore::ISenderSocket &sender, const ISocketInfo &info)
{
    // The version marks the id as current, so routedSocket() will not renumber it. Socket type and
    // id come from the sender itself, the rest from its socket information.
    return {{VersionKey, ReceiverSocketSerializer::RouteVersion},
            {PortTypeKey, info.portType()},
            {PortNumberKey, info.portNumber()},
            {PortDeviceTypeKey, info.portDeviceType()},
            {DeviceTypeKey, info.deviceType()},
            {DeviceNumberKey, info.deviceNumber()},
            {CardTypeKey, info.cardType()},
            {CardNumberKey, info.cardNumber()},
            {SocketTypeKey, sender.socketType()},
            {IdKey, sender.hardwareNumber()}};
}

// Leaves out what the sender lacks instead of writing a default, since the has...Property()
// methods later tell from the stored entry whether the property exists.
QJsonObject propertiesOf(const ICopyableSenderSocketProperties &sender)
{
    QJsonObject properties;
    if (sender.hasTrimProperty())
        properties.insert(TrimKey, JsonValues::numberValue(sender.trim()));
    if (sender.hasGainProperty())
        properties.insert(GainKey, JsonValues::numberValue(sender.gain()));
    if (sender.hasPhantomPowerProperty())
        properties.insert(PhantomKey, sender.phantomPower());
    if (sender.hasPadProperty())
        properties.insert(PadKey, sender.padEnabled());
    if (sender.hasFrequencyProperty())
        properties.insert(FrequencyKey, sender.frequency());
    if (sender.hasSampleRateConvertProperty())
        properties.insert(SrcKey, sender.sampleRateConvert());
    if (sender.hasMicLineInSwitchProperty())
        properties.insert(SwitchMicKey, sender.socketSwitchedToMic());
    return properties;
}

} // namespace

ReceiverSocketSerializer::ReceiverSocketSerializer(const QJsonObject &object,
                                                   std::shared_ptr<ISocketRegistry> registry)
    : m_object(object), m_registry(std::move(registry))
{}

QJsonObject ReceiverSocketSerializer::toJson(const ICopyableReceiverSocket &socket, bool withProperties)
{
    QJsonObject object;
    // The locked pointers keep the sender and its information alive while the route is built.
    if (const auto sender = socket.routedSocket().lock()) {
        if (const auto info = sender->socketInfo().lock())
            object.insert(RouteKey, routeOf(*sender, *info));
    }
    if (!withProperties)
        return object;
    // Independent of the route: settings can be written even when no route was.
    if (const ICopyableSenderSocketProperties *sender = socket.routedSocketProperties()) {
        const QJsonObject properties = propertiesOf(*sender);
        if (!properties.isEmpty())
            object.insert(PropertiesKey, properties);
    }
    return object;
}

std::weak_ptr<OrvennaCore::ISenderSocket> ReceiverSocketSerializer::routedSocket() const
{
    const QJsonValue routeValue = m_object.value(RouteKey);
    // Without a registry there is nothing to search, and a missing route means the socket was
    // stored unrouted or its sender was gone.
    if (!m_registry || !routeValue.isObject())
        return {};
    const QJsonObject route = routeValue.toObject();
    const std::array<const QString *, 9> required = {&PortTypeKey,   &PortNumberKey,   &PortDeviceTypeKey,
                                                     &DeviceTypeKey, &DeviceNumberKey, &CardTypeKey,
                                                     &CardNumberKey, &SocketTypeKey,   &IdKey};
    // Checked before any conversion, so that an absent field cannot be taken for a real number and
    // match some other sender. Only presence is tested here, not the type of the value.
    for (const QString *key : required) {
        if (!route.contains(*key))
            return {};
    }
    const int cardType = JsonValues::whole(route, CardTypeKey);
    const int socketType = JsonValues::whole(route, SocketTypeKey);
    quint16 id = static_cast<quint16>(JsonValues::whole(route, IdKey));
    // The presence of a version decides, not its value. With card type 6, socket type 1 and id
    // 1500, a route without a version looks for 1980, one with a version for 1500.
    if (!route.contains(VersionKey) && cardType == InternalCardType && socketType == InternalSocketType)
        id = renumberedInternalId(id);
    return m_registry->findSenderSocket(
        JsonValues::whole(route, PortTypeKey), static_cast<quint16>(JsonValues::whole(route, PortNumberKey)),
        JsonValues::whole(route, PortDeviceTypeKey), JsonValues::whole(route, DeviceTypeKey),
        static_cast<quint16>(JsonValues::whole(route, DeviceNumberKey)), cardType,
        static_cast<quint16>(JsonValues::whole(route, CardNumberKey)), socketType, id);
}

const ICopyableSenderSocketProperties *ReceiverSocketSerializer::routedSocketProperties() const
{
    // The object is its own settings interface, so the pointer is valid only while this serializer
    // lives.
    return this;
}

// Gives an empty object when the settings are missing or are not an object, which makes each
// has...Property() answer false.
QJsonObject ReceiverSocketSerializer::properties() const
{
    return m_object.value(PropertiesKey).toObject();
}

float ReceiverSocketSerializer::trim() const
{
    return JsonValues::number(properties(), TrimKey);
}

float ReceiverSocketSerializer::gain() const
{
    return JsonValues::number(properties(), GainKey);
}

bool ReceiverSocketSerializer::phantomPower() const
{
    return JsonValues::flag(properties(), PhantomKey);
}

bool ReceiverSocketSerializer::padEnabled() const
{
    return JsonValues::flag(properties(), PadKey);
}

int ReceiverSocketSerializer::frequency() const
{
    return JsonValues::whole(properties(), FrequencyKey);
}

bool ReceiverSocketSerializer::sampleRateConvert() const
{
    return JsonValues::flag(properties(), SrcKey);
}

bool ReceiverSocketSerializer::socketSwitchedToMic() const
{
    return JsonValues::flag(properties(), SwitchMicKey);
}

bool ReceiverSocketSerializer::hasTrimProperty() const
{
    // The type counts as well as the key: a trim stored as text or null is treated as no trim at
    // all. The switches below ask for a boolean in the same way.
    return properties().value(TrimKey).isDouble();
}

bool ReceiverSocketSerializer::hasGainProperty() const
{
    return properties().value(GainKey).isDouble();
}

bool ReceiverSocketSerializer::hasPhantomPowerProperty() const
{
    return properties().value(PhantomKey).isBool();
}

bool ReceiverSocketSerializer::hasPadProperty() const
{
    return properties().value(PadKey).isBool();
}

bool ReceiverSocketSerializer::hasFrequencyProperty() const
{
    // Here the key alone is enough, whatever type its value has.
    return properties().contains(FrequencyKey);
}

bool ReceiverSocketSerializer::hasSampleRateConvertProperty() const
{
    return properties().value(SrcKey).isBool();
}

bool ReceiverSocketSerializer::hasMicLineInSwitchProperty() const
{
    return properties().value(SwitchMicKey).isBool();
}

} // namespace Orvenna::Core
