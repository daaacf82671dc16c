/*
 * Combines the base address, descriptor and number unchanged into one configuration, whose last
 * flag follows from the descriptor's socket type alone.
 */
#include "io/sockets/SocketConfigurationFactory.h"

#include "model/io/HardwareSocket.h"

namespace OrvennaCore {

Orvenna::Core::SocketConfiguration
SocketConfigurationFactory::createSocketConfiguration(const Orvenna::Core::SocketDescriptor &descriptor,
                                                      const QString &baseAddress, quint16 socketNumber)
{
    return {baseAddress, descriptor, socketNumber, Orvenna::Core::isInputSocketType(descriptor.socketType())};
}

} // namespace OrvennaCore
