/*
 * Declares the factory for a channel's send list model, which combines a factory for single sends
 * with the console state.
 */
#pragma once

#include "ui/channels/sends/IChannelBusSendsFactory.h"

#include <QObject>

namespace OrvennaCore {
class IConsoleState;
}

namespace UserInterface {

class IChannelBusSendFactory;

class ChannelBusSendsFactory : public QObject, public IChannelBusSendsFactory
{
    Q_OBJECT

public:
    ChannelBusSendsFactory(IChannelBusSendFactory *sends, OrvennaCore::IConsoleState *consoleState,
                           QObject *parent = nullptr);

    ChannelBusSends *create(OrvennaCore::IChannelBusSends *sends, QObject *parent) override;

private:
    IChannelBusSendFactory *const m_sends;
    // Passed on to the models, which use it to hold back updates during loads.
    OrvennaCore::IConsoleState *const m_consoleState;
};

} // namespace UserInterface
