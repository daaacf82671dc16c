/*
 * Builds a filtered model over a fixed list of senders and turns a sender into the row where it is
 * shown, or -1.
 */
#include "ui/io/sockets/SenderSocketModel.h"

#include "ui/io/sockets/SenderSocket.h"
#include "ui/io/sockets/SenderSocketModelSource.h"

namespace UserInterface {

// With a parent, model and source list become siblings; without one, the model owns the list.
SenderSocketModel::SenderSocketModel(const QList<SenderSocket *> &sockets, QObject *parent)
    : SocketModelBase(parent), m_list(new SenderSocketModelSource(sockets, parent ? parent : this))
{
    install(m_list, sockets);
}

int SenderSocketModel::indexOf(AbstractSocket *socket) const
{
    // A socket that is no SenderSocket casts to null, which is not found in a list without null
    // entries.
    return shownRow(m_list->indexOf(qobject_cast<SenderSocket *>(socket)));
}

} // namespace UserInterface
