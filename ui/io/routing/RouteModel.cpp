/*
 * Lists the receivers that are routed to one sender, and keeps the list current. Changing the
 * sender or the store rebuilds it in full; after that, signals from the store's receivers insert
 * or remove single rows. The connections to the store and its receivers are collected so that they
 * can be cut together when the store changes.
 */
#include "ui/io/routing/RouteModel.h"

#include "ui/io/sockets/ISocketStore.h"
#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocket.h"

namespace UserInterface {

RouteModel::RouteModel(QObject *parent) : QAbstractListModel(parent) {}

int RouteModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_receivers.size();
}

QVariant RouteModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_receivers.size())
        return {};
    ReceiverSocket *receiver = m_receivers.at(index.row());
    if (role == RouteReceiverRole)
        return QVariant::fromValue(receiver);
    if (role == Qt::DisplayRole)
        return receiver ? receiver->fullName() : QString();
    return {};
}

QHash<int, QByteArray> RouteModel::roleNames() const
{
    return {{RouteReceiverRole, "routeReceiver"}};
}

void RouteModel::setSenderSocket(SenderSocket *sender)
{
    if (m_sender == sender)
        return;
    // Without this, the end of an earlier sender would still reset a list that now belongs to
    // another one.
    if (m_sender)
        disconnect(m_sender, &QObject::destroyed, this, &RouteModel::rebuild);
    m_sender = sender;
    if (m_sender)
        connect(m_sender, &QObject::destroyed, this, &RouteModel::rebuild);
    // Rebuilds before the signal, so listeners to senderChanged find the new rows in place.
    rebuild();
    emit senderChanged();
}

void RouteModel::setSocketStore(ISocketStore *store)
{
    if (m_store == store)
        return;
    // Must come before the switch. A receiver of the old store would still report here, and
    // indexOf would give -1 for it in the new store, which would put it at row 0.
    dropStoreConnections();
    m_store = store;
    if (m_store) {
        const QList<ReceiverSocket *> receivers = m_store->allSockets();
        // Watches every receiver, not just the listed ones, since an unlisted one may be routed to
        // the sender later.
        for (ReceiverSocket *receiver : receivers)
            watch(receiver);
        m_storeConnections << connect(m_store, &ISocketStore::socketRegistered, this,
                                      [this](ReceiverSocket *receiver) {
                                          watch(receiver);
                                          // A receiver that is already routed when it registers
                                          // may send no further change signal, so it is picked up
                                          // here. One that is not routed leaves the list as it is.
                                          if (m_sender && receiver->isRoutedTo(m_sender))
                                              rebuild();
                                      });
        m_storeConnections << connect(m_store, &QObject::destroyed, this, &RouteModel::rebuild);
    }
    rebuild();
    emit socketStoreChanged();
}

ReceiverSocket *RouteModel::itemAt(int index) const
{
    return index >= 0 && index < m_receivers.size() ? m_receivers.at(index).data() : nullptr;
}

void RouteModel::receiverSocketRouteChanged(ReceiverSocket *receiver)
{
    // Only a receiver that was listed, or now routes to the sender, changes the list; it alone moves.
    const int row = rowOf(receiver);
    const bool routed = m_sender && m_store && receiver->isRoutedTo(m_sender);
    if (row >= 0 && !routed) {
        beginRemoveRows(QModelIndex(), row, row);
        m_receivers.removeAt(row);
        endRemoveRows();
        emit countChanged();
    } else if (row < 0 && routed) {
        // Rows keep the store's order.
        const QList<ReceiverSocket *> order = m_store->allSockets();
        // Counts the rows that come earlier in the store. With store order A, B, C, D and rows A,
        // D, a newly routed C has position 2: A (0) is passed, D (3) stops the loop, and C goes in
        // at row 1.
        const int position = order.indexOf(receiver);
        int before = 0;
        while (before < m_receivers.size() && order.indexOf(m_receivers.at(before)) < position)
            ++before;
        beginInsertRows(QModelIndex(), before, before);
        m_receivers.insert(before, receiver);
        endInsertRows();
        emit countChanged();
    }
}

int RouteModel::rowOf(const ReceiverSocket *receiver) const
{
    for (int row = 0; row < m_receivers.size(); ++row) {
        if (m_receivers.at(row).data() == receiver)
            return row;
    }
    return -1;
}

void RouteModel::rebuild()
{
    // A reset makes views drop their selection and row state, which is why a single route change
    // moves one row instead.
    beginResetModel();
    m_receivers.clear();
    if (m_sender && m_store) {
        // The insertion by position relies on these receivers coming in the same order as in
        // allSockets.
        for (ReceiverSocket *receiver : m_store->receiversRoutedTo(m_sender))
            m_receivers.append(receiver);
    }
    endResetModel();
    emit countChanged();
}

void RouteModel::watch(ReceiverSocket *receiver)
{
    // The receiver is bound here: asking for the sender walks every connection of this model.
    m_storeConnections << connect(receiver, &ReceiverSocket::audioSourceChanged, this,
                                  [this, receiver] { receiverSocketRouteChanged(receiver); });
    // By the time destroyed is emitted the object is no longer a ReceiverSocket, so the slot does
    // not touch it and looks for entries that have turned null.
    m_storeConnections << connect(receiver, &QObject::destroyed, this, &RouteModel::dropDestroyedReceivers);
}

void RouteModel::dropStoreConnections()
{
    // Connections of receivers that are already gone are still in the list; disconnecting one
    // merely returns false.
    for (const QMetaObject::Connection &connection : qAsConst(m_storeConnections))
        disconnect(connection);
    m_storeConnections.clear();
}

void RouteModel::dropDestroyedReceivers()
{
    // Runs from the end because a removal shifts the rows after it. With A, null, null, a forward
    // loop would remove row 1, move on to row 2 and miss the second null.
    for (int row = m_receivers.size() - 1; row >= 0; --row) {
        if (m_receivers.at(row))
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_receivers.removeAt(row);
        endRemoveRows();
        emit countChanged();
    }
}

} // namespace UserInterface
