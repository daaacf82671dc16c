import QtQuick 2.15
import Tervane.Components 2.0

// An entry of a menu: a coloured icon square with a title and an optional subtitle.
MouseArea {
    id: item

    property string text: ""
    property string subText: ""
    property color subTextColor: colors.darkText
    property url icon: ""
    property color iconColor: colors.lightGrey
    property real cornerRadius: metrics.stripMargin
    property int textFontSize: metrics.fontSizeMedium

    width: metrics.stripWidth * 2.5
    height: metrics.menuItemSize
    opacity: enabled ? 1 : 0.5

    Behavior on opacity {
        NumberAnimation { duration: metrics.fastTime }
    }

    ColorButtonBackground {
        id: iconBackground

        anchors.left: parent.left
        width: item.height
        height: item.height
        bgColor: item.iconColor
        cornerRadius: item.cornerRadius
        dimmed: item.pressed

        Image {
            anchors.fill: parent
            anchors.margins: metrics.stripMargin
            fillMode: Image.PreserveAspectFit
            source: item.icon
            opacity: iconBackground.dimmed ? 0.8 : 1
        }
    }

    Column {
        anchors.left: iconBackground.right
        anchors.leftMargin: metrics.stripMargin * 2
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: metrics.stripBlockSpacing
        opacity: item.pressed ? 0.7 : 1

        CommonText {
            width: parent.width
            font.pixelSize: item.textFontSize
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
            text: item.text
        }

        CommonText {
            width: parent.width
            visible: text !== ""
            font.pixelSize: metrics.fontSizeSmall
            color: item.subTextColor
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
            text: item.subText
        }
    }
}
