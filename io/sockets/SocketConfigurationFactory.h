#pragma once

#include "io/ports/IConfigurationFactories.h"

namespace OrvennaCore {

// A socket of the console's own I/O; sockets of the input types are senders.
class SocketConfigurationFactory : public ISocketConfigurationFactory
{
public:
    Orvenna::Core::SocketConfiguration
    createSocketConfiguration(const Orvenna::Core::SocketDescriptor &descriptor, const QString &baseAddress,
                              quint16 socketNumber) override;
};

} // namespace OrvennaCore
