/*
 * Feeds a fixed list of receiver sockets into the shared socket model.
 */
#include "ui/io/sockets/ReceiverSocketModel.h"

#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/ReceiverSocketModelSource.h"

namespace UserInterface {

ReceiverSocketModel::ReceiverSocketModel(const QList<ReceiverSocket *> &sockets, QObject *parent)
    : SocketModelBase(parent), m_list(new ReceiverSocketModelSource(sockets, parent ? parent : this))
{
    install(m_list, sockets);
}

int ReceiverSocketModel::indexOf(AbstractSocket *socket) const
{
    // A socket of another kind casts to null and is searched for as null.
    return shownRow(m_list->indexOf(qobject_cast<ReceiverSocket *>(socket)));
}

} // namespace UserInterface
