import QtQuick 2.15
import QtQuick.Controls.Styles 1.4
import QtGraphicalEffects 1.15

// A round Controls 1 button with an icon that can be filled with a colour.
ButtonStyle {
    id: style

    property real radius: control.width / 2
    property url backgroundIconSource
    property color overlayColor: "transparent"
    property color backgroundColor: "transparent"
    property int borderWidth: 2
    property color borderColor: "transparent"

    background: Rectangle {
        implicitWidth: control.width
        implicitHeight: control.height
        radius: style.radius
        color: style.backgroundColor
        border.width: style.borderWidth
        border.color: style.borderColor

        Image {
            id: icon
            anchors.centerIn: parent
            width: control.width - 15
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: style.backgroundIconSource
            opacity: Qt.colorEqual(style.overlayColor, "transparent") ? 1 : 0
        }

        ColorOverlay {
            anchors.fill: icon
            source: icon
            color: style.overlayColor
        }
    }

    label: Item {
    }
}
