import QtQuick 2.15
import Tervane.Components 2.0

// A MADI mode choice: a bordered tile, filled while checked, with an optional icon and two text lines.
MouseArea {
    id: button

    property bool checked: false
    property string text: ""
    property string subText: ""
    property url iconSource: ""
    property color selectedColor: colors.socketControlMode

    width: metrics.stripWidth
    height: metrics.stripWidth * 0.75

    Rectangle {
        anchors.fill: parent
        radius: metrics.stripMargin
        border.width: 2
        border.color: button.selectedColor
        color: button.checked ? button.selectedColor : "transparent"
        opacity: button.pressed ? 0.7 : 1
    }

    Column {
        anchors.centerIn: parent

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: metrics.imageButtonSize / 2
            height: width
            visible: button.iconSource != ""
            source: button.iconSource
            sourceSize: Qt.size(width, height)
        }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: button.text
        }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            font.pixelSize: metrics.fontSizeExtraSmall
            textFormat: Text.PlainText
            text: button.subText
        }
    }
}
