import QtQuick 2.5
import QtGraphicalEffects 1.0
import Tervane.Components 2.0

// A large square button of the quit menu; a press-and-hold counts as a click.
MouseArea {
    id: button

    property color color
    property string title
    property bool showTitle: title !== ""
    property string icon
    property real iconScale: 1.0
    property int radius: metrics.stripMargin

    width: visible ? metrics.stripWidth * 1.5 : 0
    height: width

    onPressAndHold: clicked(mouse)

    ColorButtonBackground {
        anchors.fill: parent
        bgColor: button.color
        cornerRadius: button.radius
        dimmed: button.pressed
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: metrics.stripMargin
        spacing: metrics.stripMargin

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: button.width * button.iconScale
            height: width
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            source: button.icon
        }

        CommonText {
            width: parent.width
            visible: button.showTitle
            font.pixelSize: metrics.fontSizeLarge
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: button.title
        }
    }
}
