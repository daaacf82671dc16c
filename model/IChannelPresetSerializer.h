#pragma once

#include <QJsonObject>

namespace Orvenna::Core {

class ICopyableBusChannel;
class ICopyableChannel;
class ICopyableControlGroupChannel;
class ICopyableInputChannel;

// Writes a channel's settings as the data of a preset, one operation per
// channel kind; an empty object when nothing could be written.
class IChannelPresetSerializer
{
public:
    virtual ~IChannelPresetSerializer() = default;
    virtual QJsonObject inputChannelToJson(const ICopyableChannel &channel,
                                           const ICopyableInputChannel &input) const = 0;
    virtual QJsonObject busChannelToJson(const ICopyableChannel &channel,
                                         const ICopyableBusChannel &bus) const = 0;
    virtual QJsonObject controlGroupToJson(const ICopyableChannel &channel,
                                           const ICopyableControlGroupChannel &group) const = 0;
};

} // namespace Orvenna::Core
