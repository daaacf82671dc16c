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

// Makes the console's internal sockets and enters them in the I/O model's socket lists.
class ILocalSocketFactory
{
public:
    virtual ~ILocalSocketFactory() = default;

    // kind: which place of the console the socket serves; side: 1 left, 2 right, 4 centre,
    // 3 mono key input, 0 single socket; dataScope: an OrvennaCore::DataScope value.
    virtual std::shared_ptr<OrvennaCore::IReceiverSocket>
    createInternalReceiverSocket(int kind, const QString &address,
                                 OrvennaCore::IInternalSocketInfo *nameSource,
                                 std::shared_ptr<OrvennaCore::IMeter> meter, int side, int dataScope) = 0;
    virtual std::shared_ptr<OrvennaCore::ISenderSocket>
    createInternalSenderSocket(int kind, const QString &address, OrvennaCore::IInternalSocketInfo *nameSource,
                               std::shared_ptr<OrvennaCore::IMeter> meter, int side, int dataScope) = 0;
    virtual std::shared_ptr<OrvennaCore::ISenderSocket>
    createSignalGeneratorSenderSocket(int generatorIndex, int nameNumber, int displayNumber,
                                      const QString &address) = 0;
};

} // namespace Orvenna::Core
