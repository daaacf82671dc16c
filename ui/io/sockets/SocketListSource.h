/*
 * Declares the list model that socket models filter. Subclasses supply the count and the socket,
 * meter and enabled flag of a row; the base turns these into model data.
 */
#pragma once

#include <QAbstractListModel>

namespace UserInterface {

class AbstractSocket;
class IMeter;

// The fixed socket list under a socket model; the wrappers are not owned.
class SocketListSource : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        // Starts above Qt::UserRole to stay clear of Qt's built-in roles.
        SocketRole = Qt::UserRole + 1,
        NameRole,
        SocketNumberRole,
        SocketMeterRole,
        ModeRole,
    };

    using QAbstractListModel::QAbstractListModel;

    virtual AbstractSocket *socketAt(int row) const = 0;
    // Decides whether SocketModelBase shows the row. The model emits nothing when the flag
    // changes; the filter listens to the sockets themselves.
    virtual bool enabledAt(int row) const = 0;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    virtual int socketCount() const = 0;
    virtual IMeter *meterAt(int row) const = 0;
};

} // namespace UserInterface
