/*
 * Declares the factory that builds a session's GlobalScope with the help of a shared channel scope
 * factory.
 */
#pragma once

#include "ui/channels/scopes/IGlobalScopeFactory.h"

#include <memory>

namespace UserInterface {

class IChannelScopeFactory;

class GlobalScopeFactory : public IGlobalScopeFactory
{
public:
    explicit GlobalScopeFactory(std::shared_ptr<IChannelScopeFactory> channelScopeFactory);

    GlobalScope *createGlobalScope(OrvennaCore::IGlobalScope *scope, QObject *parent) override;

private:
    // Shared ownership keeps it alive between calls to createGlobalScope.
    const std::shared_ptr<IChannelScopeFactory> m_channelScopeFactory;
};

} // namespace UserInterface
