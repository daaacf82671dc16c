import QtQuick 2.15
import QtGraphicalEffects 1.0
import Tervane.Components 2.0

// A round button with an icon, filled in its colour while on or pressed, and an optional caption below.
Item {
    id: button

    property url iconSource: "img/common/headphones"
    property color color: colors.lightText
    property bool on: false
    property string caption
    readonly property bool pressed: mouseArea.pressed
    readonly property bool _filled: on || pressed

    signal clicked()

    width: metrics.controlSizeLarge
    height: width

    Rectangle {
        id: circle
        anchors.fill: parent
        radius: width / 2
        border.width: 2
        border.color: button.color
        color: button._filled ? button.color : "transparent"
        opacity: button.enabled ? 1 : 0.5
    }
    Image {
        id: icon
        anchors.centerIn: parent
        width: parent.width * 0.6
        height: width
        sourceSize.width: width
        sourceSize.height: height
        source: button.iconSource
        visible: !button._filled
    }
    ColorOverlay {
        anchors.fill: icon
        source: icon
        color: colors.background
        visible: button._filled
    }
    CommonText {
        anchors.top: parent.bottom
        anchors.topMargin: metrics.marginSmall
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text !== ""
        text: button.caption
        font.pixelSize: metrics.fontSizeSmall
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
