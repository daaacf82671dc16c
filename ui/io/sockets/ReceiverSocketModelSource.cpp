/*
 * Gives the list model row access to a fixed set of receiver sockets.
 */
#include "ui/io/sockets/ReceiverSocketModelSource.h"

#include "ui/io/sockets/ReceiverSocket.h"

namespace UserInterface {

ReceiverSocketModelSource::ReceiverSocketModelSource(QList<ReceiverSocket *> sockets, QObject *parent)
    : SocketListSource(parent), m_sockets(std::move(sockets))
{}

AbstractSocket *ReceiverSocketModelSource::socketAt(int row) const
{
    // With 3 sockets, rows 0 to 2 give a socket, and -1 or 3 gives null.
    return row >= 0 && row < m_sockets.size() ? m_sockets.at(row) : nullptr;
}

bool ReceiverSocketModelSource::enabledAt(int row) const
{
    return row >= 0 && row < m_sockets.size() && m_sockets.at(row)->enabled();
}

IMeter *ReceiverSocketModelSource::meterAt(int row) const
{
    // Has no range check, so the row must be below socketCount() and not negative.
    return m_sockets.at(row)->meter();
}

} // namespace UserInterface
