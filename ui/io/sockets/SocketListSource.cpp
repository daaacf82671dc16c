/*
 * Turns the row lookups of a subclass into a Qt list model with named roles for QML delegates.
 * Each read goes to the socket itself, so nothing is cached here.
 */
#include "ui/io/sockets/SocketListSource.h"

#include "ui/channels/meters/IMeter.h"
#include "ui/io/sockets/AbstractSocket.h"

namespace UserInterface {

int SocketListSource::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : socketCount();
}

QVariant SocketListSource::data(const QModelIndex &index, int role) const
{
    // Rejects rows out of range and indexes of other models, which is why the subclass lookups
    // below can rely on the row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    AbstractSocket *socket = socketAt(index.row());
    switch (role) {
    case SocketRole:
        return QVariant::fromValue(socket);
    case NameRole:
        // The socket is used unchecked, so the list must not contain null.
        return socket->name();
    case SocketNumberRole:
        return QVariant::fromValue(socket->number());
    case SocketMeterRole:
        return QVariant::fromValue(meterAt(index.row()));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SocketListSource::roleNames() const
{
    return {{SocketRole, "socket"},
            {NameRole, "name"},
            {SocketNumberRole, "socketNumber"},
            {SocketMeterRole, "socketMeter"},
            {ModeRole, "mode"}};
}

} // namespace UserInterface
