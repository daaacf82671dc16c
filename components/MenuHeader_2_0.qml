import QtQuick 2.15
import Tervane.Components 2.0

// The head of a menu: an icon and a title with an optional subtitle.
Item {
    id: header

    property string text: ""
    property string subText: ""
    property color subTextColor: colors.darkText
    property int subTextSize: metrics.fontSizeSmall
    property int subTextMaxLineCount: 2
    property url iconSource: ""
    property real iconScale: 1.0
    property alias icon: icon

    width: metrics.stripWidth * 2.5
    height: metrics.menuItemSize

    Item {
        id: iconBox

        anchors.left: parent.left
        width: header.height
        height: header.height

        Image {
            id: icon

            anchors.centerIn: parent
            width: iconBox.width * header.iconScale
            height: width
            fillMode: Image.PreserveAspectFit
            sourceSize.width: width * 2
            source: header.iconSource
        }
    }

    Column {
        anchors.left: iconBox.right
        anchors.leftMargin: metrics.stripMargin * 2
        anchors.right: parent.right
        anchors.rightMargin: metrics.stripMargin
        anchors.verticalCenter: parent.verticalCenter
        spacing: metrics.marginSmall

        CommonText {
            width: parent.width
            visible: text !== ""
            font.pixelSize: metrics.fontSizeMedium
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
            text: header.text
        }

        CommonText {
            width: parent.width
            visible: text !== ""
            font.pixelSize: header.subTextSize
            color: header.subTextColor
            lineHeight: 1.2
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            maximumLineCount: header.subTextMaxLineCount
            elide: Text.ElideRight
            text: header.subText
        }
    }
}
