/*
 * Declares a list source over senders fixed at construction, adding typed lookups in both
 * directions for QML.
 */
#pragma once

#include "ui/io/sockets/SocketListSource.h"

namespace UserInterface {

class SenderSocket;

class SenderSocketModelSource : public SocketListSource
{
    Q_OBJECT

public:
    SenderSocketModelSource(QList<SenderSocket *> sockets, QObject *parent);

    AbstractSocket *socketAt(int row) const override;
    bool enabledAt(int row) const override;

    // Gives the unfiltered row, or -1 when absent; the row in a filtered model can be smaller.
    Q_INVOKABLE int indexOf(UserInterface::SenderSocket *socket) const { return m_sockets.indexOf(socket); }
    Q_INVOKABLE UserInterface::SenderSocket *itemAt(int index) const;

protected:
    int socketCount() const override { return m_sockets.size(); }
    IMeter *meterAt(int row) const override;

private:
    // Being const, the list never gains or loses rows, so no row signals are needed.
    const QList<SenderSocket *> m_sockets;
};

} // namespace UserInterface
