#pragma once

#include <memory>

class QObject;

namespace OrvennaCore {
class IReceiverSocket;
class ISenderSocket;
} // namespace OrvennaCore

namespace UserInterface {

class ReceiverSocket;
class SenderSocket;

// Makes at most one wrapper per core socket; a gone core socket gives null.
class ISocketFactory
{
public:
    virtual ~ISocketFactory() = default;

    virtual SenderSocket *createSenderSocket(std::weak_ptr<OrvennaCore::ISenderSocket> socket,
                                             QObject *parent) = 0;
    virtual ReceiverSocket *createReceiverSocket(std::weak_ptr<OrvennaCore::IReceiverSocket> socket,
                                                 QObject *parent) = 0;
    // One shared wrapper over no core socket, not in the store.
    virtual ReceiverSocket *emptyReceiverSocket(QObject *parent) = 0;
};

} // namespace UserInterface
