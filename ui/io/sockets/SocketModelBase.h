#pragma once

#include "ui/io/sockets/SocketListSource.h"

#include <QSortFilterProxyModel>

namespace UserInterface {
class AbstractSocket;
} // namespace UserInterface

namespace Orvenna::UI {

// A socket list that shows only its enabled sockets, in list order.
class SocketModelBase : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    Q_INVOKABLE virtual int indexOf(UserInterface::AbstractSocket *socket) const = 0;
    Q_INVOKABLE virtual UserInterface::AbstractSocket *itemAt(int row) const;

protected:
    // Watches each socket's enabled flag, then installs the source.
    template <typename Socket>
    void install(UserInterface::SocketListSource *source, const QList<Socket *> &sockets)
    {
        for (Socket *socket : sockets)
            connect(socket, &Socket::enabledChanged, this, &SocketModelBase::invalidateFilter);
        m_source = source;
        setSourceModel(source);
    }
    // The shown row of a source row, -1 when it is absent or hidden.
    int shownRow(int sourceRow) const;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    UserInterface::SocketListSource *m_source = nullptr;
};

} // namespace Orvenna::UI
