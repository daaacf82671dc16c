import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// Switches a card-slot port between full control and receiving only.
Column {
    id: control

    property var port: null

    readonly property bool _hasMode: port !== null && port.hasSocketControlMode
    readonly property color _selectionColor: _hasMode ? colors.socketControlMode : colors.mediumGrey

    function setMode(mode) {
        if (_hasMode)
            port.socketControlMode = mode
    }

    spacing: metrics.marginSmall

    component ModeButton: Column {
        property alias caption: captionText.text
        property alias iconSource: icon.source
        property bool checked: false
        readonly property color selectionColor: control._selectionColor
        signal clicked()
        spacing: metrics.marginExtraSmall
        MouseArea {
            width: metrics.controlSizeExtraLarge
            height: width
            onClicked: parent.clicked()
            Rectangle {
                anchors.fill: parent
                radius: metrics.radiusSmall
                color: parent.parent.checked ? parent.parent.selectionColor : colors.darkButton
            }
            Image {
                id: icon
                anchors.fill: parent
                anchors.margins: metrics.marginMedium
                fillMode: Image.PreserveAspectFit
            }
        }
        CommonText {
            id: captionText
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: metrics.fontSizeExtraSmall
        }
    }

    CommonText {
        objectName: "heading"
        color: control._hasMode ? colors.lightText : colors.mediumGrey
        text: "Port control mode"
    }

    Row {
        spacing: 24
        ModeButton {
            objectName: "fullButton"
            caption: "Full"
            iconSource: "img/routing/control_mode_full"
            checked: !control._hasMode || control.port.socketControlMode === Port.Full
            onClicked: control.setMode(Port.Full)
        }
        ModeButton {
            objectName: "receiveButton"
            caption: "Receive"
            iconSource: "img/routing/control_mode_receive_only"
            checked: control._hasMode && control.port.socketControlMode === Port.ReadOnly
            onClicked: control.setMode(Port.ReadOnly)
        }
    }
}
