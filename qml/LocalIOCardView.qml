import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The cards of one device as grids of socket buttons of the selected direction.
Item {
    id: root

    property var model: null
    property int routeSelectionMode: RouteSelection.SelectSender
    property var channelSockets: []
    property bool rippleRoutingEnabled: false
    property var rippleRouteData: null
    // Bumped whenever the ripple route list changes, so every socket colour is bound anew.
    property int _rippleRevision: 0

    readonly property bool _senderSelection: routeSelectionMode === RouteSelection.SelectSender

    signal socketSelected(QtObject socket, int cardIndex, int socketIndex)

    function _routedHere(socket) {
        const sockets = channelSockets || []
        for (let i = 0; i < sockets.length; ++i) {
            const channelSocket = sockets[i]
            if (!channelSocket)
                continue
            if (_senderSelection) {
                if (channelSocket.isRouted && channelSocket.isRoutedTo(socket))
                    return true
            } else if (socket.isRoutedTo(channelSocket)) {
                return true
            }
        }
        return false
    }

    function socketColor(socket) {
        if (!socket)
            return colors.menuButtonOn
        if (rippleRoutingEnabled && rippleRouteData && rippleRouteData.contains(socket))
            return colors.inputChannel
        const here = _routedHere(socket)
        const elsewhere = socket.isRouted && !here
        if (rippleRoutingEnabled)
            return socket.isRouted ? colors.menuBg : colors.menuButtonOn
        if (here)
            return colors.inputChannel
        return elsewhere ? colors.menuBg : colors.menuButtonOn
    }

    Connections {
        target: root.rippleRouteData
        ignoreUnknownSignals: true
        function onRippleRouteListChanged() { ++root._rippleRevision }
    }

    ListView {
        id: cardList

        objectName: "cardList"
        anchors.fill: parent
        clip: true
        spacing: metrics.marginMedium
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        model: root.model

        delegate: Item {
            id: cardItem

            readonly property var cardObject: card
            readonly property int cardIndex: index
            readonly property int cardType: root._senderSelection ? cardObject.inputCardType
                                                                  : cardObject.outputCardType
            readonly property bool emptySlot: cardType === CardType.Empty
                                              || cardType === CardType.InvalidCardType

            objectName: "card" + index
            width: cardList.width
            height: cardType === CardType.None ? 0 : (emptySlot ? emptyBox.height : socketGrid.height)
            visible: cardType !== CardType.None

            Rectangle {
                id: emptyBox

                objectName: "emptySlotBox"
                visible: cardItem.emptySlot
                width: metrics.stripWidth * 4 + metrics.marginMedium * 7
                height: metrics.stripWidth / 2
                radius: metrics.stripMargin
                color: "transparent"
                border.color: colors.lightGrey

                CommonText {
                    objectName: "emptySlotText"
                    anchors.centerIn: parent
                    text: (cardItem.cardType === CardType.InvalidCardType ? qsTr("Different I/O Type")
                                                                          : qsTr("Empty Slot"))
                          + phrase.isTranslatable
                }
            }

            Grid {
                id: socketGrid

                visible: !cardItem.emptySlot
                columns: 8
                spacing: metrics.marginMedium

                Repeater {
                    model: cardItem.emptySlot ? null
                                              : (root._senderSelection ? cardItem.cardObject.senderSocketModel
                                                                       : cardItem.cardObject.receiverSocketModel)

                    IOSocketDelegate {
                        readonly property var socketObject: socket

                        objectName: "socket" + index
                        width: metrics.stripWidth / 2
                        height: metrics.stripWidth / 2
                        socketText: socketObject ? socketObject.fullName : ""
                        socketNumberText: socketObject && socketObject.number !== 0 ? String(socketObject.number) : ""
                        meterModel: socketMeter !== undefined ? socketMeter : null
                        safeEnabled: socketObject !== null && socketObject.safeEnabled === true
                        color: root._rippleRevision, root.socketColor(socketObject)
                        onSocketSelected: root.socketSelected(socketObject, cardItem.cardIndex, index)
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "topFade"
        anchors.top: parent.top
        width: parent.width
        height: metrics.stripWidth / 4
        visible: !cardList.atYBeginning
        gradient: Gradient {
            GradientStop { position: 0; color: colors.background }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Rectangle {
        objectName: "bottomFade"
        anchors.bottom: parent.bottom
        width: parent.width
        height: metrics.stripWidth / 4
        visible: !cardList.atYEnd
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: colors.background }
        }
    }
}
