/*
 * Declares a bus send backed by JSON that can stand in wherever an ICopyableChannelBusSend is
 * read, even as the argument of its own toJson.
 */
#pragma once

#include "pluginhost/serializers/LazyChild.h"
#include "pluginhost/serializers/PannerSerializer.h"

#include "model/copy/ICopyableChannelBusSend.h"

#include <QJsonObject>

namespace Orvenna::Core {

// One element of a channel's "busSends".
class ChannelBusSendSerializer : public ICopyableChannelBusSend
{
public:
    explicit ChannelBusSendSerializer(const QJsonObject &object);

    static QJsonObject toJson(const ICopyableChannelBusSend &send);

    float gain() const override;
    bool enabled() const override;
    OrvennaCore::ChannelBusSendPosition position() const override;
    const ICopyablePanner *copyablePanner() const override;
    OrvennaCore::BusMode busMode() const override;

private:
    // A const copy, so later changes to the caller's object don't show here.
    const QJsonObject m_object;
    LazyChild<PannerSerializer> m_panner;
};

} // namespace Orvenna::Core
