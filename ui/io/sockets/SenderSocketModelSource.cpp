/*
 * Answers the questions of the generic socket list from a stored list of senders, with itemAt as
 * the range check shared by row lookups.
 */
#include "ui/io/sockets/SenderSocketModelSource.h"

#include "ui/io/sockets/SenderSocket.h"

namespace UserInterface {

SenderSocketModelSource::SenderSocketModelSource(QList<SenderSocket *> sockets, QObject *parent)
    : SocketListSource(parent), m_sockets(std::move(sockets))
{}

AbstractSocket *SenderSocketModelSource::socketAt(int row) const
{
    return itemAt(row);
}

bool SenderSocketModelSource::enabledAt(int row) const
{
    const SenderSocket *socket = itemAt(row);
    return socket && socket->enabled();
}

SenderSocket *SenderSocketModelSource::itemAt(int index) const
{
    // A row outside 0 to size - 1 gives null, which enabledAt turns into false.
    return index >= 0 && index < m_sockets.size() ? m_sockets.at(index) : nullptr;
}

IMeter *SenderSocketModelSource::meterAt(int row) const
{
    // There is no range check here, so the row must be valid; SocketListSource::data checks the
    // index before it calls.
    return m_sockets.at(row)->meter();
}

} // namespace UserInterface
