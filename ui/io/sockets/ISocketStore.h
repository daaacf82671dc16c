#pragma once

#include <QList>
#include <QObject>

namespace UserInterface {

class ReceiverSocket;
class SenderSocket;

// The program's one list of receiver wrappers, in registration order.
class ISocketStore : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void registerSocket(ReceiverSocket *socket) = 0;
    virtual QList<ReceiverSocket *> receiversRoutedTo(SenderSocket *socket) const = 0;
    virtual QList<ReceiverSocket *> allSockets() const = 0;

signals:
    void socketRegistered(UserInterface::ReceiverSocket *socket);
};

} // namespace UserInterface
