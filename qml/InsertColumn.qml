import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// An insert of a channel in its setup view: its send, its return and its switch.
Item {
    id: column

    property var insertObject: null
    property int insertType: InsertType.PreInsert
    property string insertLabel: "A"
    property int stereoMode: Channel.Mono
    property bool isSafe: false
    readonly property alias returnRouted: returnBlock.isRouted
    property var shades: colors.selectedColors(Orvenna.StripTypeInput)
    property color textColor: colors.lightText
    property var channel: null
    property bool rememberedAutoRoute: true
    readonly property bool _threeLegs: stereoMode === Channel.LCR || stereoMode === Channel.LRM
    readonly property bool _on: insertObject !== null && insertObject.enabled
    readonly property var _source: insertObject ? insertObject.sendSource : null
    readonly property var _receiver: insertObject ? insertObject.returnReceiver : null
    readonly property real _blockHeight: metrics.stripBlockHeightSmall
    readonly property bool _showsAutomixer: insertType === InsertType.PostInsert && channel !== null
                                            && channel.type === Orvenna.StripTypeInput
                                            && (automixer.mixerAEnabled || automixer.mixerBEnabled)

    // Opens a routing view with the remembered automatic routing, and remembers what the user picks there.
    function openRouting(title, type) {
        const view = window.openIORoutingView(title, {
            routeSelectionMode: type === RouteSelectionType.PreInsertSendRoute || type === RouteSelectionType.PostInsertSendRoute
                                ? RouteSelection.SelectReceiver : RouteSelection.SelectSender,
            routeSelectionType: type,
            autoRouteEnabled: rememberedAutoRoute
        })
        if (view && view.autoRouteEnabled !== undefined) {
            view.autoRouteEnabledChanged.connect(function() { column.rememberedAutoRoute = view.autoRouteEnabled })
        }
        return view
    }

    width: metrics.stripWidth
    implicitHeight: content.implicitHeight

    Column {
        id: content
        width: parent.width
        spacing: metrics.stripBlockSpacing

        Row {
            height: metrics.stripBlockHeightSmall / 2 + metrics.stripBlockMargin
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: metrics.marginSmall
            CommonText {
                anchors.verticalCenter: parent.verticalCenter
                color: column.textColor
                text: qsTr("Insert") + phrase.isTranslatable
            }
            LetterCircle {
                anchors.verticalCenter: parent.verticalCenter
                letter: column.insertLabel
            }
        }

        SendBlock {
            objectName: "insertSendBlock"
            width: parent.width
            height: column._blockHeight
            shades: column.shades
            channel: column.channel
            leftSocket: column._source ? column._source.leftSocket : null
            rightSocket: column._source ? column._source.rightSocket : null
            centerSocket: column._threeLegs && column._source ? (column._source.centerSocket || null) : null
            safe: column.isSafe
            trim: column.insertObject ? column.insertObject.sendTrim : 0
            onClicked: column.openRouting(qsTr("Insert Send") + phrase.isTranslatable,
                                          column.insertType === InsertType.PostInsert ? RouteSelectionType.PostInsertSendRoute
                                                                                      : RouteSelectionType.PreInsertSendRoute)
        }

        CommonText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: metrics.fontSizeSmall
            color: column.textColor
            text: qsTr("Return") + phrase.isTranslatable
        }

        ReturnBlock {
            id: returnBlock
            objectName: "insertReturnBlock"
            width: parent.width
            height: column._blockHeight
            shades: column.shades
            channel: column.channel
            leftSocket: column._receiver ? column._receiver.leftSocket : null
            rightSocket: column._receiver ? column._receiver.rightSocket : null
            centerSocket: column._threeLegs && column._receiver ? (column._receiver.centerSocket || null) : null
            safe: column.isSafe
            trim: column.insertObject ? column.insertObject.returnTrim : 0
            onClicked: column.openRouting(qsTr("Insert Return") + phrase.isTranslatable,
                                          column.insertType === InsertType.PostInsert ? RouteSelectionType.PostInsertReturnRoute
                                                                                      : RouteSelectionType.PreInsertReturnRoute)
        }

        ColorButton {
            objectName: "insertSwitch"
            width: parent.width
            height: metrics.stripBlockHeightLarge
            iconSource: "img/mainmenu/power"
            iconScale: 0.7
            color: column._on && column.channel ? colors.channelColor(column.channel.type) : colors.darkButton
            text: column._on ? qsTr("Insert On") + phrase.isTranslatable : qsTr("Insert Off") + phrase.isTranslatable
            onClicked: column.insertObject.enabled = !column.insertObject.enabled
        }
    }

    // Insert B of an input shows its automixer below, over the bottom margin (not in the implicit height).
    Column {
        objectName: "automixer"
        anchors.top: content.bottom
        anchors.topMargin: metrics.stripBlockSpacing
        width: parent.width
        spacing: metrics.stripBlockSpacing
        visible: column._showsAutomixer

        CommonText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: metrics.fontSizeSmall
            color: column.textColor
            text: qsTr("AMM") + phrase.isTranslatable
        }

        AutoMixerBlock {
            objectName: "ammBlock"
            width: parent.width
            channel: column.channel
            shades: column.shades
            onClicked: window.openChannelAutoMixView()
        }
    }
}
