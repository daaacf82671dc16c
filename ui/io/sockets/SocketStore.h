#pragma once

#include "ui/io/sockets/ISocketStore.h"

namespace UserInterface {

// A wrapper leaves the list when it is destroyed.
class SocketStore : public ISocketStore
{
    Q_OBJECT

public:
    explicit SocketStore(QObject *parent = nullptr);

    void registerSocket(ReceiverSocket *socket) override;
    QList<ReceiverSocket *> receiversRoutedTo(SenderSocket *socket) const override;
    QList<ReceiverSocket *> allSockets() const override;

private:
    QList<ReceiverSocket *> m_sockets;
};

} // namespace UserInterface
