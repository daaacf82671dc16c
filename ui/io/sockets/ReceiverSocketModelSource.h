/*
 * Declares the row source behind the receiver socket model.
 */
#pragma once

#include "ui/io/sockets/SocketListSource.h"

namespace UserInterface {

class ReceiverSocket;

class ReceiverSocketModelSource : public SocketListSource
{
    Q_OBJECT

public:
    ReceiverSocketModelSource(QList<ReceiverSocket *> sockets, QObject *parent);

    AbstractSocket *socketAt(int row) const override;
    bool enabledAt(int row) const override;
    // Gives the first match, or -1 when the socket is not listed.
    int indexOf(ReceiverSocket *socket) const { return m_sockets.indexOf(socket); }

protected:
    int socketCount() const override { return m_sockets.size(); }
    IMeter *meterAt(int row) const override;

private:
    // A copy fixed at construction: later changes to the caller's list do not show here. The
    // sockets themselves are not owned.
    const QList<ReceiverSocket *> m_sockets;
};

} // namespace UserInterface
