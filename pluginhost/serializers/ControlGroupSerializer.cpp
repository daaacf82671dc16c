/*
 * Saves a control group with its mode and members, and reads it back as a group whose members are
 * real channels of the session. A member is stored only as channel type, number and spill index,
 * never as channel data, so memberAt has to ask the resolver for the channel each time. memberAt
 * and spillIndexAt both go through memberObject, which does the bounds and type checks for them.
 * The resolver is a plain pointer that isn't owned, so it must outlive the serializer if it is
 * set.
 */
#include "pluginhost/serializers/ControlGroupSerializer.h"

#include "pluginhost/serializers/JsonValues.h"

#include "model/channels/IControlGroupChannelMemberResolver.h"
#include "model/channels/IControlGroupMember.h"

#include <QJsonArray>

namespace Orvenna::Core {

namespace {
const QString TopKey = QStringLiteral("controlGroupChannel");
const QString ModeKey = QStringLiteral("mode");
const QString MembersKey = QStringLiteral("members");
const QString TypeKey = QStringLiteral("type");
const QString NumberKey = QStringLiteral("number");
const QString SpillIndexKey = QStringLiteral("spillIndex");
} // namespace

ControlGroupSerializer::ControlGroupSerializer(const QJsonObject &object,
                                               const IControlGroupChannelMemberResolver *resolver)
    : ChannelSerializer(object), m_resolver(resolver)
{}

std::unique_ptr<ControlGroupSerializer>
ControlGroupSerializer::fromJson(const QJsonDocument &document,
                                 const IControlGroupChannelMemberResolver *resolver)
{
    return fromDocument<ControlGroupSerializer>(document, TopKey, resolver);
}

QJsonObject ControlGroupSerializer::toJson(const ICopyableControlGroupChannel &group)
{
    const auto *common = dynamic_cast<const ICopyableChannel *>(&group);
    if (!common)
        return {};
    QJsonObject object;
    writeChannelPart(*common, object);
    QJsonArray members;
    for (int index = 0; index < group.memberCount(); ++index) {
        const IControlGroupMember *member = group.memberAt(index);
        // Null members are skipped, so array positions can differ from the group's indexes. With
        // members at 0 and 2 and null at 1, the array gets two elements, and the second carries
        // the spill index of 2.
        if (!member)
            continue;
        members.append(QJsonObject{{TypeKey, static_cast<int>(member->memberChannelType())},
                                   {NumberKey, member->channelNumber()},
                                   {SpillIndexKey, group.spillIndexAt(index)}});
    }
    object.insert(ModeKey, static_cast<int>(group.controlMode()));
    object.insert(MembersKey, members);
    return {{TopKey, object}};
}

OrvennaCore::ChannelType ControlGroupSerializer::channelType() const
{
    return OrvennaCore::ControlGroupChannelType;
}

ChannelCopyProperties ControlGroupSerializer::copyProperties() const
{
    return ChannelCopyProperties::forControlGroupChannel(controlMode());
}

OrvennaCore::ControlGroupControlMode ControlGroupSerializer::controlMode() const
{
    return JsonValues::enumeration(object(), ModeKey, OrvennaCore::MuteGroup);
}

int ControlGroupSerializer::memberCount() const
{
    const QJsonValue members = object().value(MembersKey);
    // Counts elements that are no objects as well, so memberAt can return null for an index below
    // this count and callers must check.
    return members.isArray() ? members.toArray().size() : 0;
}

std::optional<QJsonObject> ControlGroupSerializer::memberObject(int index) const
{
    const QJsonValue members = object().value(MembersKey);
    // Refuses a negative index before the array is unpacked; the upper bound is checked below
    // against the actual size.
    if (index < 0 || !members.isArray())
        return std::nullopt;
    const QJsonArray elements = members.toArray();
    if (index >= elements.size() || !elements.at(index).isObject())
        return std::nullopt;
    return elements.at(index).toObject();
}

IControlGroupMember *ControlGroupSerializer::memberAt(int index) const
{
    const std::optional<QJsonObject> member = memberObject(index);
    // Without a resolver every member reads as null, while the mode, the count and the spill
    // indexes can still be read.
    if (!member || !m_resolver)
        return nullptr;
    return m_resolver->resolveMember(
        static_cast<OrvennaCore::ChannelType>(JsonValues::whole(*member, TypeKey)),
        static_cast<ushort>(JsonValues::whole(*member, NumberKey)));
}

std::uint8_t ControlGroupSerializer::spillIndexAt(int index) const
{
    const std::optional<QJsonObject> member = memberObject(index);
    if (!member)
        return NotSpilled;
    // An element without the key takes its own position: the one at index 3 reports 3, so such
    // members spill in array order.
    if (!member->contains(SpillIndexKey))
        return static_cast<std::uint8_t>(index);
    return static_cast<std::uint8_t>(JsonValues::whole(*member, SpillIndexKey));
}

} // namespace Orvenna::Core
