/*
 * Serves lists of routes to views through one shared base and two models that differ in the roles
 * they answer. Rows enter by append and leave only by clear, and both end in contentsChanged,
 * which a subclass can use to announce the change. A route deleted elsewhere keeps its row, which
 * then gives empty data.
 */
#include "ui/io/routing/RouteListModel.h"

#include "ui/io/routing/Route.h"
#include "ui/io/routing/RoutingRules.h"

#include "ui/io/sockets/AbstractSocket.h"
#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocket.h"

namespace Orvenna::UI {

int RouteListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so any valid parent gets 0; otherwise each row would seem to
    // contain the whole list again.
    return parent.isValid() ? 0 : m_routes.size();
}

QHash<int, QByteArray> RouteListModel::roleNames() const
{
    return {{RouteRole, "route"}};
}

void RouteListModel::append(Route *route)
{
    // The new row's number equals the old size: with two routes in the list, first and last are
    // both 2. The call must come before the append.
    beginInsertRows(QModelIndex(), m_routes.size(), m_routes.size());
    m_routes.append(route);
    endInsertRows();
    // Called after endInsertRows, so a listener that asks for the count already gets the new size.
    contentsChanged();
}

void RouteListModel::clear()
{
    beginResetModel();
    m_routes.clear();
    endResetModel();
    contentsChanged();
}

Route *RouteListModel::routeAt(int row) const
{
    return row >= 0 && row < m_routes.size() ? m_routes.at(row).data() : nullptr;
}

Route *RouteListModel::routeOf(const QModelIndex &index) const
{
    return index.isValid() && index.column() == 0 && !index.parent().isValid() ? routeAt(index.row())
                                                                               : nullptr;
}

QVariant RouteListModel::displayText(const Route *route)
{
    // Reads the route without a test, so callers must rule out null first, as both data methods
    // do.
    const UserInterface::AbstractSocket *picked = route->socketSelection();
    return picked ? picked->fullName() : QString();
}

QVariant RoutingModel::data(const QModelIndex &index, int role) const
{
    Route *route = routeOf(index);
    // One test covers an invalid index, a row out of range and a route that has been deleted.
    if (!route)
        return {};
    if (role == RouteRole)
        return QVariant::fromValue(route);
    if (role == Qt::DisplayRole)
        return displayText(route);
    return {};
}

QVariant OverwritingRouteModel::data(const QModelIndex &index, int role) const
{
    Route *route = routeOf(index);
    if (!route)
        return {};
    switch (role) {
    case RouteRole:
        return QVariant::fromValue(route);
    case SenderRole:
        return QVariant::fromValue(RoutingRules::senderSocketForRoute(route));
    case ReceiverRole:
        return QVariant::fromValue(RoutingRules::receiverSocketForRoute(route));
    case Qt::DisplayRole:
        return displayText(route);
    default:
        return {};
    }
}

QHash<int, QByteArray> OverwritingRouteModel::roleNames() const
{
    // Replaces the base map and does not extend it, so "route" has to be listed again here.
    return {{RouteRole, "route"}, {SenderRole, "sender"}, {ReceiverRole, "receiver"}};
}

} // namespace Orvenna::UI
