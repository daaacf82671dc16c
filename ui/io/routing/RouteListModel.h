#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace Orvenna::UI {

class Route;

// A list of routes it does not own: appended one by one, cleared by a reset.
class RouteListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        RouteRole = Qt::UserRole + 1,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(Route *route);
    void clear();
    // Null outside the list and for a route that is gone.
    Route *routeAt(int row) const;

protected:
    // The route of a valid row; null otherwise.
    Route *routeOf(const QModelIndex &index) const;
    // The picked socket's full name: the text a view shows for a route.
    static QVariant displayText(const Route *route);
    virtual void contentsChanged() {}

private:
    QList<QPointer<Route>> m_routes;
};

// The routes a selection plans, as the routing manager carries them out.
class RoutingModel : public RouteListModel
{
    Q_OBJECT

public:
    using RouteListModel::RouteListModel;

    QVariant data(const QModelIndex &index, int role) const override;
};

// The planned routes that would replace an existing route, with both ends of each.
class OverwritingRouteModel : public RouteListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles
    {
        SenderRole = RouteRole + 1,
        ReceiverRole,
    };

    using RouteListModel::RouteListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return rowCount(); }

signals:
    void countChanged();

protected:
    void contentsChanged() override { emit countChanged(); }
};

} // namespace Orvenna::UI
