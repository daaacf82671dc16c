#include "ui/channels/sends/ChannelBusSendFactory.h"

#include "ui/channels/blocks/IPanFactory.h"
#include "ui/channels/sends/ChannelBusSend.h"

#include "model/blocks/IChannelBusSend.h"

namespace UserInterface {

ChannelBusSendFactory::ChannelBusSendFactory(IPanFactory *pans, QObject *parent)
    : QObject(parent), m_pans(pans)
{}

ChannelBusSend *ChannelBusSendFactory::create(OrvennaCore::IChannelBusSend *send, QObject *parent)
{
    Pan *pan = send->panner() ? m_pans->create(send->panner(), parent) : nullptr;
    auto *wrapper = new ChannelBusSend(send, pan, parent);
    using Core = OrvennaCore::IChannelBusSend;
    connect(send, &Core::gainChanged, wrapper, &ChannelBusSend::gainChanged);
    connect(send, &Core::busSendPositionChanged, wrapper, &ChannelBusSend::busSendPositionChanged);
    connect(send, &Core::enabledChanged, wrapper, &ChannelBusSend::enabledChanged);
    connect(send, &Core::isSendingToGroupBusChanged, wrapper, &ChannelBusSend::isSendingToGroupBusChanged);
    connect(send, &Core::stereoModeChanged, wrapper, &ChannelBusSend::isStereoChanged);
    connect(send, &Core::nameChanged, wrapper, &ChannelBusSend::nameChanged);
    connect(send, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper, &ChannelBusSend::safeEnabledChanged);
    return wrapper;
}

} // namespace UserInterface
