#pragma once

#include <QString>

#include <memory>

namespace OrvennaCore {
class IInternalSocketInfo;
class IMeter;
class IReceiverSocket;
class ISenderSocket;
} // namespace OrvennaCore

namespace Orvenna::Core {

class SocketConfiguration;

// Makes the sockets of the console's own I/O, its internal sockets and the signal generator's
// outputs, and enters each in the socket registry and the recall scope.
class ILocalSocketFactory
{
public:
    virtual ~ILocalSocketFactory() = default;
    virtual std::shared_ptr<OrvennaCore::IReceiverSocket>
    createReceiverSocket(const SocketConfiguration &configuration) = 0;
    virtual std::shared_ptr<OrvennaCore::ISenderSocket>
    createSenderSocket(const SocketConfiguration &configuration) = 0;
    // kind: which place of the console the socket serves; side: the socket mode (0 mono, 1 left,
    // 2 right, 3 side chain, 4 centre); dataScope: an OrvennaCore::DataScope value.
    virtual std::shared_ptr<OrvennaCore::IReceiverSocket>
    createInternalReceiverSocket(int kind, const QString &address,
                                 OrvennaCore::IInternalSocketInfo *nameSource,
                                 std::shared_ptr<OrvennaCore::IMeter> meter, int side, int dataScope) = 0;
    virtual std::shared_ptr<OrvennaCore::ISenderSocket>
    createInternalSenderSocket(int kind, const QString &address, OrvennaCore::IInternalSocketInfo *nameSource,
                               std::shared_ptr<OrvennaCore::IMeter> meter, int side, int dataScope) = 0;
    // generatorIndex is the signal type, nameNumber the generator index, displayNumber the socket number.
    virtual std::shared_ptr<OrvennaCore::ISenderSocket>
    createSignalGeneratorSenderSocket(int generatorIndex, int nameNumber, int displayNumber,
                                      const QString &address) = 0;
};

} // namespace Orvenna::Core
