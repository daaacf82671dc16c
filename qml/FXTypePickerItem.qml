import QtQuick 2.15
import QtGraphicalEffects 1.0

// One choice of the effect type picker: a coloured circle with an icon, a name and what is left.
Item {
    id: item

    property color color: "white"
    property color bgColor: colors.background
    property url iconSource
    property real iconWidth: width / 2
    property real hueOffset: 0
    property string name
    property bool selected: false
    property int allocationsLeft: -1
    property int borderWidth: 6

    signal pressed()
    signal clicked()

    readonly property color _shiftedColor: Qt.hsla((color.hslHue + hueOffset) % 1, color.hslSaturation,
                                                   color.hslLightness, color.a)

    Rectangle {
        id: circle
        objectName: "circle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: item.width * 0.05
        width: item.width * 0.9
        height: width
        radius: width / 2
        color: item.selected ? item._shiftedColor : "transparent"
        border.width: item.borderWidth
        border.color: item._shiftedColor
        opacity: mouseArea.pressed || !item.enabled ? 0.5 : 1

        Image {
            id: icon
            anchors.centerIn: parent
            width: item.iconWidth
            height: width
            sourceSize: Qt.size(width, height)
            source: item.iconSource
            visible: !item.selected
        }

        ColorOverlay {
            anchors.fill: icon
            source: icon
            color: item.bgColor
            visible: item.selected
        }
    }

    Column {
        anchors.top: circle.bottom
        anchors.topMargin: metrics.marginSmall
        width: parent.width

        Text {
            objectName: "nameText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: item.name
            textFormat: Text.PlainText
            color: colors.lightText
            font.pixelSize: metrics.fontSizeLarge
        }
        Text {
            objectName: "remainingText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: item.allocationsLeft >= 0
            text: qsTr("%1 Remaining").arg(item.allocationsLeft) + phrase.isTranslatable
            color: colors.darkText
            font.pixelSize: metrics.fontSizeSmall
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onPressed: item.pressed()
        onClicked: item.clicked()
    }
}
