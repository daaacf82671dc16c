/*
 * Declares the two steps that turn descriptors into configurations, one for a socket and one for a
 * whole card. CardConfigurationFactory implements the card step and calls the socket step once per
 * socket.
 */
#pragma once

#include "model/io/PortConfiguration.h"

namespace OrvennaCore {

class ISocketConfigurationFactory
{
public:
    virtual ~ISocketConfigurationFactory() = default;
    // The card factory passes a socket number that counts from 1 separately for inputs and
    // outputs.
    virtual Orvenna::Core::SocketConfiguration
    createSocketConfiguration(const Orvenna::Core::SocketDescriptor &descriptor, const QString &baseAddress,
                              quint16 socketNumber) = 0;
};

} // namespace OrvennaCore

namespace Orvenna::Core {

class ICardConfigurationFactory
{
public:
    virtual ~ICardConfigurationFactory() = default;
    virtual CardConfiguration createCardConfiguration(int deviceSideNumber, int cardIndex,
                                                      const CardDescriptor &descriptor,
                                                      const QString &address) = 0;
};

} // namespace Orvenna::Core
