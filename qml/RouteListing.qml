import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The current routes of a channel's sockets: where its outputs go, or where its input comes from.
Column {
    id: listing

    property var firstSocket: null
    property var rightSocket: null
    property var centreSocket: null
    property var leftModel: null
    property var rightModel: null
    property var centreModel: null
    property string channelName: ""
    property int stereoMode: Channel.Mono
    property int routeSelectionMode: RouteSelection.SelectSender

    readonly property bool _outputs: routeSelectionMode === RouteSelection.SelectReceiver
    readonly property bool _mono: stereoMode !== Channel.Stereo && stereoMode !== Channel.LCR && stereoMode !== Channel.LRM
    readonly property int _outputCount: _count(leftModel) + _count(rightModel)
                                        + (centreSocket && centreSocket.isRouted ? _count(centreModel) : 0)
    readonly property bool _inputRouted: _routed(firstSocket) || _routed(rightSocket) || _routed(centreSocket)

    function _count(model) { return model ? model.count : 0 }
    function _routed(socket) { return socket !== null && socket !== undefined && socket.isRouted }

    function deviceLabel(socket) {
        if (!socket)
            return ""
        if (socket.portType === Port.PortWrexa)
            return qsTr("Wrexa %1: ").arg(socket.portNumber) + phrase.isTranslatable
        return routingFunctions.deviceName(socket.deviceType, true) + ": "
    }

    width: metrics.stripWidth * 2
    spacing: metrics.marginSmall

    RoutingFunctions {
        id: routingFunctions
    }

    component RouteRow: Row {
        property var socket: null
        property string pattern: "%1"
        width: listing.width
        CommonText {
            color: colors.lightGrey
            textFormat: Text.PlainText
            text: listing.deviceLabel(parent.socket)
        }
        CommonText {
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: parent.socket ? parent.pattern.arg(parent.socket.fullName) : ""
        }
    }

    component Section: Column {
        property string heading: ""
        property var model: null
        width: listing.width
        CommonText {
            visible: parent.heading !== ""
            text: parent.heading
        }
        Repeater {
            model: parent.model
            delegate: RouteRow { socket: model.routeReceiver }
        }
    }

    CommonText {
        objectName: "summary"
        width: listing.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: {
            if (listing._outputs) {
                if (listing._outputCount === 0)
                    return qsTr("%1 has no output routes selected").arg(listing.channelName) + phrase.isTranslatable
                if (listing._outputCount === 1)
                    return qsTr("%1 has 1 output route:").arg(listing.channelName) + phrase.isTranslatable
                return qsTr("%1 has %2 output routes:").arg(listing.channelName).arg(listing._outputCount) + phrase.isTranslatable
            }
            return listing._inputRouted ? qsTr("%1 input is routed from:").arg(listing.channelName) + phrase.isTranslatable
                                        : qsTr("%1 has no input route selected").arg(listing.channelName) + phrase.isTranslatable
        }
    }

    CommonText {
        objectName: "hint"
        visible: listing._outputs ? listing._outputCount === 0 : !listing._inputRouted
        width: listing.width
        wrapMode: Text.Wrap
        font.pixelSize: metrics.fontSizeExtraSmall
        text: listing._outputs ? qsTr("Tap a socket from the device list to route audio out") + phrase.isTranslatable
                               : qsTr("Tap a socket from the device list to route audio in") + phrase.isTranslatable
    }

    Column {
        objectName: "outputRoutes"
        visible: listing._outputs && listing._outputCount > 0
        Section {
            heading: listing._mono ? "" : qsTr("Left output is routed to:") + phrase.isTranslatable
            model: listing.leftModel
        }
        Section {
            visible: listing.stereoMode === Channel.LCR
            heading: qsTr("Center output is routed to:") + phrase.isTranslatable
            model: visible ? listing.centreModel : null
        }
        Section {
            visible: !listing._mono
            heading: qsTr("Right output is routed to:") + phrase.isTranslatable
            model: visible ? listing.rightModel : null
        }
        Section {
            visible: listing.stereoMode === Channel.LRM
            heading: qsTr("Mono output is routed to:") + phrase.isTranslatable
            model: visible ? listing.centreModel : null
        }
    }

    Column {
        objectName: "inputRoutes"
        visible: !listing._outputs && listing._inputRouted
        RouteRow {
            visible: listing._routed(listing.firstSocket)
            socket: visible ? listing.firstSocket.senderSocket : null
            pattern: listing._mono ? "%1" : qsTr("%1 (L)") + phrase.isTranslatable
        }
        RouteRow {
            visible: listing.stereoMode === Channel.LCR && listing._routed(listing.centreSocket)
            socket: visible ? listing.centreSocket.senderSocket : null
            pattern: qsTr("%1 (C)") + phrase.isTranslatable
        }
        RouteRow {
            visible: !listing._mono && listing._routed(listing.rightSocket)
            socket: visible ? listing.rightSocket.senderSocket : null
            pattern: qsTr("%1 (R)") + phrase.isTranslatable
        }
        RouteRow {
            visible: listing.stereoMode === Channel.LRM && listing._routed(listing.centreSocket)
            socket: visible ? listing.centreSocket.senderSocket : null
            pattern: qsTr("%1 (M)") + phrase.isTranslatable
        }
    }
}
