import QtQuick 2.15
import orvenna 1.0

// Loads the card grid of one device; the routing view hands its socket choices to its selector.
Loader {
    id: listing

    property var cardModel: null
    property int routeSelectionMode: RouteSelection.SelectSender
    property var channelSockets: []
    property bool rippleRoutingEnabled: false
    property var rippleRouteDataObject: null

    signal socketSelected(QtObject socket, int cardIndex, int socketIndex)

    sourceComponent: LocalIOCardView {
        model: listing.cardModel
        routeSelectionMode: listing.routeSelectionMode
        channelSockets: listing.channelSockets
        rippleRoutingEnabled: listing.rippleRoutingEnabled
        rippleRouteData: listing.rippleRouteDataObject
        onSocketSelected: listing.socketSelected(socket, cardIndex, socketIndex)
    }
}
