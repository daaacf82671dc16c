import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The source of a channel in its setup view: the channel's name, and for an aux the buttons that move
// every send to it to one position.
Item {
    id: column

    property var channel: null
    property var shades: colors.selectedColors(_type)
    property real blockHeight: metrics.stripBlockHeightSmall
    readonly property int _type: channel ? channel.type : Orvenna.StripTypeEmpty
    readonly property bool _isAux: _type === Orvenna.StripTypeAux
    readonly property bool _isInput: _type === Orvenna.StripTypeInput
    readonly property var _recording: _isInput ? channel.recordingInsert : null
    readonly property bool _recordingOn: _recording !== null && _recording.enabled
    readonly property var _recordingReturn: _recording ? _recording.returnReceiver : null
    readonly property bool recordingButtonEnabled: _recordingOn || (_recordingReturn !== null
                                                                    && _recordingReturn.leftSocket !== null
                                                                    && _recordingReturn.leftSocket.isRouted)

    function _openRouting(title, type) {
        return window.openIORoutingView(title, {routeSelectionMode: RouteSelection.SelectSender, routeSelectionType: type})
    }

    function confirmAllSendPositions(position) {
        const names = {}
        names[Orvenna.Bus_PreMute] = qsTr("Pre-Mute") + phrase.isTranslatable
        names[Orvenna.Bus_PreFade] = qsTr("Pre-Fader") + phrase.isTranslatable
        names[Orvenna.Bus_PostFade] = qsTr("Post-Fader") + phrase.isTranslatable
        const target = channel
        const dialog = viewStack.openView(confirmation, "Confirm", {
            text: qsTr("Do you really want to change the position of all sends to %1 to %2?")
                  .arg(target.name).arg(names[position]) + phrase.isTranslatable
        }, false)
        if (dialog)
            dialog.okClicked.connect(function() { target.setAllSendPositions(position) })
        return dialog
    }

    width: metrics.stripWidth
    implicitHeight: content.implicitHeight

    Component {
        id: confirmation
        ConfirmDialog {
            title: qsTr("Confirm change sends") + phrase.isTranslatable
            okText: qsTr("OK") + phrase.isTranslatable
            cancelText: qsTr("Cancel") + phrase.isTranslatable
        }
    }

    Column {
        id: content
        width: parent.width
        spacing: metrics.stripBlockSpacing

        CommonText {
            width: parent.width
            height: metrics.stripBlockHeightSmall / 2 + metrics.stripBlockMargin
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Source") + phrase.isTranslatable
        }

        ReturnBlock {
            objectName: "inputSourceBlock"
            visible: column._isInput
            width: parent.width
            height: column.blockHeight
            shades: column.shades
            channel: column.channel
            leftSocket: column._isInput && column.channel.inputSockets ? column.channel.inputSockets.leftSocket : null
            rightSocket: column._isInput && column.channel.inputSockets ? column.channel.inputSockets.rightSocket : null
            safe: column._isInput && column.channel.safes !== null && column.channel.safes.inputRouteSafeEnabled
            onClicked: column._openRouting(qsTr("Input Selection") + phrase.isTranslatable, RouteSelectionType.InputRoute)
        }

        StripBlock {
            objectName: "sourceNameBlock"
            visible: !column._isInput
            width: parent.width
            height: column.blockHeight
            shades: column.shades

            CommonText {
                objectName: "sourceName"
                anchors.fill: parent
                anchors.margins: metrics.marginSmall
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                text: uiModel.currentSelection ? uiModel.currentSelection.name : ""
            }
        }

        Column {
            objectName: "recordingInsert"
            visible: column._isInput
            width: parent.width
            spacing: metrics.stripBlockSpacing

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: metrics.stripWidth / 4
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: "img/channelsetup/downarrow"
                opacity: recordingSend.totalSenders > 0 ? 1.0 : 0.3
            }
            CommonText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: metrics.fontSizeSmall
                text: qsTr("Recording Send") + phrase.isTranslatable
            }
            SendBlock {
                id: recordingSend
                objectName: "recordingSendBlock"
                width: parent.width
                height: column.blockHeight
                shades: column.shades
                channel: column.channel
                leftSocket: column._recording ? column._recording.sendSource.leftSocket : null
                rightSocket: column._recording ? column._recording.sendSource.rightSocket : null
                trim: column._recording ? column._recording.sendTrim : 0
                onClicked: column._openRouting(qsTr("Recording Send Selection") + phrase.isTranslatable,
                                               RouteSelectionType.RecordingInsertSendRoute)
            }
            CommonText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: metrics.fontSizeSmall
                text: qsTr("Recording Return") + phrase.isTranslatable
            }
            ReturnBlock {
                objectName: "recordingReturnBlock"
                width: parent.width
                height: column.blockHeight
                shades: column.shades
                channel: column.channel
                leftSocket: column._recordingReturn ? column._recordingReturn.leftSocket : null
                rightSocket: column._recordingReturn ? column._recordingReturn.rightSocket : null
                trim: column._recording ? column._recording.returnTrim : 0
                onClicked: column._openRouting(qsTr("Recording Return Selection") + phrase.isTranslatable,
                                               RouteSelectionType.RecordingInsertReturnRoute)
            }
            ColorButton {
                objectName: "recordingButton"
                readonly property color channelColor: colors.channelColor(column._type)
                width: parent.width
                height: width
                enabled: column.recordingButtonEnabled
                iconSource: column._recordingOn ? "img/common/recording" : "img/routing/XLR"
                color: !enabled ? colors.lightGrey : column._recordingOn ? channelColor : Qt.darker(channelColor, 1.5)
                text: column._recordingOn ? qsTr("Listening to\ncopied audio") + phrase.isTranslatable
                                          : qsTr("Listening to\nsource") + phrase.isTranslatable
                onClicked: column._recording.enabled = !column._recording.enabled
            }
        }

        PrePostButtonColumn {
            objectName: "allSendsButtons"
            visible: column._isAux
            width: parent.width
            title: qsTr("Set all sends to:") + phrase.isTranslatable
            backgroundColor: colors.auxBlock
            onPreMutePressed: column.confirmAllSendPositions(Orvenna.Bus_PreMute)
            onPreFadePressed: column.confirmAllSendPositions(Orvenna.Bus_PreFade)
            onPostFadePressed: column.confirmAllSendPositions(Orvenna.Bus_PostFade)
        }
    }
}
