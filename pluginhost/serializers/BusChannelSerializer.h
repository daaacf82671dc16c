#pragma once

#include "pluginhost/serializers/GangableChannelSerializer.h"

#include "model/copy/ICopyableBusChannel.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace Orvenna::Core {

class ISocketRegistry;

// A bus channel preset ("busChannel"): the gangable parts and the bus mode.
class BusChannelSerializer : public GangableChannelSerializer, public ICopyableBusChannel
{
public:
    BusChannelSerializer(const QJsonObject &object, std::shared_ptr<ISocketRegistry> registry);

    // Null unless the document's "busChannel" holds an object.
    static std::unique_ptr<BusChannelSerializer> fromJson(const QJsonDocument &document,
                                                          std::shared_ptr<ISocketRegistry> registry);
    // {"busChannel": …}; empty when the channel lacks a face the parts need.
    static QJsonObject toJson(const ICopyableBusChannel &channel);

    // The master's and the matrices' bus modes name their own channel types.
    OrvennaCore::ChannelType channelType() const override;
    ChannelCopyProperties copyProperties() const override;
    OrvennaCore::BusMode busMode() const override;
};

} // namespace Orvenna::Core
