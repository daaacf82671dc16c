#pragma once

#include "pluginhost/serializers/ChannelSerializer.h"

#include "model/copy/ICopyableControlGroupChannel.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <optional>

namespace Orvenna::Core {

class IControlGroupChannelMemberResolver;

// A control-group preset ("controlGroupChannel"): the common part, the control mode and the
// members, found again through the resolver (the session) on every request.
class ControlGroupSerializer : public ChannelSerializer, public ICopyableControlGroupChannel
{
public:
    ControlGroupSerializer(const QJsonObject &object, const IControlGroupChannelMemberResolver *resolver);

    // Null unless the document's "controlGroupChannel" holds an object.
    static std::unique_ptr<ControlGroupSerializer>
    fromJson(const QJsonDocument &document, const IControlGroupChannelMemberResolver *resolver);
    // {"controlGroupChannel": …}; empty when the group has no channel face.
    static QJsonObject toJson(const ICopyableControlGroupChannel &group);

    OrvennaCore::ChannelType channelType() const override;
    ChannelCopyProperties copyProperties() const override;

    OrvennaCore::ControlGroupControlMode controlMode() const override;
    int memberCount() const override;
    // Null when the element is no object or the session has no such channel.
    IControlGroupMember *memberAt(int index) const override;
    // NotSpilled for an element that is no object; the index itself when the element has none.
    std::uint8_t spillIndexAt(int index) const override;

private:
    // The member element at index, when it is an object.
    std::optional<QJsonObject> memberObject(int index) const;

    const IControlGroupChannelMemberResolver *const m_resolver;
};

} // namespace Orvenna::Core
