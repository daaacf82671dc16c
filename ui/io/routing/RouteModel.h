#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>
#include <QPointer>

namespace UserInterface {

class ISocketStore;
class ReceiverSocket;
class SenderSocket;

// The receivers fed by one sender, in the store's order; it follows every re-route of the store's
// receivers, also of those registered after the store was set. A new sender or store rebuilds the
// list; a re-route moves only the receiver concerned.
class RouteModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::SenderSocket *senderSocket READ senderSocket WRITE setSenderSocket NOTIFY
                   senderChanged)
    Q_PROPERTY(UserInterface::ISocketStore *socketStore READ socketStore WRITE setSocketStore NOTIFY
                   socketStoreChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles
    {
        RouteReceiverRole = Qt::UserRole + 1,
    };

    explicit RouteModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    SenderSocket *senderSocket() const { return m_sender; }
    void setSenderSocket(SenderSocket *sender);
    ISocketStore *socketStore() const { return m_store; }
    void setSocketStore(ISocketStore *store);

    Q_INVOKABLE int count() const { return m_receivers.size(); }
    Q_INVOKABLE UserInterface::ReceiverSocket *itemAt(int index) const;

signals:
    void senderChanged();
    void socketStoreChanged();
    void countChanged();

private slots:
    void receiverSocketRouteChanged(UserInterface::ReceiverSocket *receiver);

private:
    void rebuild();
    // -1 when the receiver is not listed.
    int rowOf(const ReceiverSocket *receiver) const;
    void watch(ReceiverSocket *receiver);
    void dropStoreConnections();
    void dropDestroyedReceivers();

    QPointer<SenderSocket> m_sender;
    QPointer<ISocketStore> m_store;
    // A listed receiver that is destroyed reads null until its row is removed.
    QList<QPointer<ReceiverSocket>> m_receivers;
    QList<QMetaObject::Connection> m_storeConnections;
};

} // namespace UserInterface
