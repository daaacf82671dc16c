#pragma once

#include <QVector>

#include <memory>

namespace OrvennaCore {
class ISenderSocket;
}

namespace Orvenna::Core {

class ISignalGeneratorFactory
{
public:
    virtual ~ISignalGeneratorFactory() = default;

    // The seven sender sockets of the signal generator, generator index 0 first.
    virtual QVector<std::shared_ptr<OrvennaCore::ISenderSocket>> createSignalGeneratorSockets() = 0;
};

} // namespace Orvenna::Core
