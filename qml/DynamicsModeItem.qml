import QtQuick 2.15
import QtGraphicalEffects 1.0
import Tervane.Components 2.0

// A round mode tile with its name, "Selected" and optionally how many are left.
Item {
    id: tile

    property color color: "white"
    property color bgColor: colors.background
    property url iconSource
    property real hueOffset: 0
    property string name
    property bool showRemaining: false
    property int remaining: 0
    property bool selected: false
    property int borderWidth: 6

    readonly property bool _dim: mouseArea.pressed || !enabled
    readonly property color _tileColor: color.hslHue < 0 ? color
                                        : Qt.hsla((color.hslHue + hueOffset) % 1, color.hslSaturation,
                                                  color.hslLightness, color.a)

    signal clicked()

    width: 128
    height: 128
    enabled: showRemaining ? remaining > 0 : true

    Rectangle {
        id: circle
        width: tile.width
        height: width
        radius: width / 2
        border.width: tile.borderWidth
        border.color: tile._tileColor
        color: tile.selected ? tile._tileColor : "transparent"
        opacity: tile._dim ? 0.5 : 1
    }

    Image {
        id: icon
        anchors.centerIn: circle
        width: circle.width / 2
        height: width
        sourceSize.width: width
        sourceSize.height: height
        source: tile.iconSource
        visible: !tile.selected
        opacity: tile._dim ? 0.5 : 1
    }
    ColorOverlay {
        anchors.fill: icon
        source: icon
        color: tile.bgColor
        visible: tile.selected
    }

    Column {
        anchors.top: circle.bottom
        anchors.topMargin: metrics.marginLarge
        anchors.horizontalCenter: circle.horizontalCenter

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.name
            font.pixelSize: metrics.fontSizeLarge
        }
        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: tile.selected
            text: qsTr("Selected") + phrase.isTranslatable
            font.pixelSize: metrics.fontSizeMedium
            font.bold: true
        }
        CommonText {
            objectName: "remainingText"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: tile.showRemaining
            text: qsTr("%1 remaining").arg(tile.remaining) + phrase.isTranslatable
            font.pixelSize: metrics.fontSizeMedium
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: circle
        enabled: tile.enabled
        onClicked: tile.clicked()
    }
}
