/*
 * Abstract source of the signal generators' sender sockets, handed out together as shared pointers
 * in one list.
 */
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
    virtual QVector<std::shared_ptr<OrvennaCore::ISenderSocket>> createSignalGeneratorSockets() = 0;
};

} // namespace Orvenna::Core
