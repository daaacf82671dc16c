/*
 * Builds the QML wrapper of one core send and ties it to the core's change signals. The pan
 * wrapper comes first because the send wrapper takes it in its constructor, and the relays come
 * last because they need the finished wrapper as their target.
 */
#include "ui/channels/sends/ChannelBusSendFactory.h"

#include "ui/channels/CoreChanges.h"
#include "ui/channels/blocks/IPanFactory.h"
#include "ui/channels/sends/ChannelBusSend.h"

#include "model/blocks/IChannelBusSend.h"

namespace UserInterface {

ChannelBusSendFactory::ChannelBusSendFactory(IPanFactory *pans, QObject *parent)
    : QObject(parent), m_pans(pans)
{}

ChannelBusSend *ChannelBusSendFactory::create(OrvennaCore::IChannelBusSend *send, QObject *parent)
{
    // A send without a panner gets a null pan. The send itself is used unchecked and must not be
    // null.
    Pan *pan = send->panner() ? m_pans->create(send->panner(), parent) : nullptr;
    auto *wrapper = new ChannelBusSend(send, pan, parent);
    using Core = OrvennaCore::IChannelBusSend;
    auto *changes = coreChanges(wrapper);
    changes->relayAcross(send, &Core::gainChanged, wrapper, &ChannelBusSend::gainChanged);
    changes->relayAcross(send, &Core::busSendPositionChanged, wrapper,
                         &ChannelBusSend::busSendPositionChanged);
    changes->relayAcross(send, &Core::enabledChanged, wrapper, &ChannelBusSend::enabledChanged);
    changes->relayAcross(send, &Core::isSendingToGroupBusChanged, wrapper,
                         &ChannelBusSend::isSendingToGroupBusChanged);
    // This goes to a slot, not to stereoStateChanged, because isStereo() returns a stored flag
    // that a bare signal would leave unchanged.
    changes->relayAcross(send, &Core::stereoModeChanged, wrapper, &ChannelBusSend::isStereoChanged);
    changes->relayAcross(send, &Core::nameChanged, wrapper, &ChannelBusSend::nameChanged);
    changes->relayAcross(send, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper,
                         &ChannelBusSend::safeEnabledChanged);
    return wrapper;
}

} // namespace UserInterface
