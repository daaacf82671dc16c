/*
 * Declares the factory that hands out channel safes and keeps the one disabled socket scope alive,
 * so the factory must outlive users of that pointer.
 */
#pragma once

#include "ui/channels/scopes/IChannelScopeFactory.h"

#include <memory>

namespace UserInterface {

class DisabledSocketPropertiesScope;

class ChannelScopeFactory : public IChannelScopeFactory
{
public:
    ChannelScopeFactory();
    ~ChannelScopeFactory() override;

    ChannelScope *createChannelScope(OrvennaCore::IChannelLoadScope *scope, QObject *parent) override;
    ISocketProperitesScope *createSocketPropertiesScope(OrvennaCore::IAudioReceiver *receiver,
                                                        QObject *parent) override;
    // Callers must not delete the result or give it a parent.
    ISocketProperitesScope *disabledSocketPropertiesScope(QObject *parent) override;

private:
    // Outlives every channel that shows it.
    std::unique_ptr<DisabledSocketPropertiesScope> m_disabledScope;
};

} // namespace UserInterface
