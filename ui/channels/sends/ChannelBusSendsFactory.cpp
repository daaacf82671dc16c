/*
 * Builds a channel's send list model: it wraps each core send through the send factory, then
 * passes the wrappers to the model. They must exist first, because the model fixes its list in the
 * constructor.
 */
#include "ui/channels/sends/ChannelBusSendsFactory.h"

#include "ui/channels/sends/ChannelBusSend.h"
#include "ui/channels/sends/ChannelBusSends.h"
#include "ui/channels/sends/IChannelBusSendFactory.h"

#include "model/blocks/IChannelBusSends.h"

namespace UserInterface {

ChannelBusSendsFactory::ChannelBusSendsFactory(IChannelBusSendFactory *sends,
                                               OrvennaCore::IConsoleState *consoleState, QObject *parent)
    : QObject(parent), m_sends(sends), m_consoleState(consoleState)
{}

ChannelBusSends *ChannelBusSendsFactory::create(OrvennaCore::IChannelBusSends *sends, QObject *parent)
{
    QList<ChannelBusSend *> wrappers;
    // Rows follow the core's index order, so row 2 is sendAt(2). Wrappers and model are given the
    // same parent, which makes the model a holder of the wrappers, not their parent.
    if (sends) {
        for (int i = 0; i < sends->sendCount(); ++i)
            wrappers.append(m_sends->create(sends->sendAt(quint16(i)), parent));
    }
    return new ChannelBusSends(wrappers, m_consoleState, parent);
}

} // namespace UserInterface
