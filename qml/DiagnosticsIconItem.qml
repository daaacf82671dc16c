import QtQuick 2.15
import Tervane.Components 2.0

// A diagnostics entry: an icon, a heading and two key-value pairs.
Item {
    id: root

    property alias title: heading.text
    property alias key1: key1Text
    property alias value1: value1Text
    property alias key2: key2Text
    property alias value2: value2Text
    property string iconSource
    property real iconScale: 1.0
    property alias icon: iconImage
    // Off for the entry without an icon.
    property bool _showIcon: true

    width: metrics.stripWidth * 2
    height: metrics.menuItemSize

    Item {
        id: iconArea
        width: root._showIcon ? height : 0
        height: parent.height
        visible: root._showIcon

        Image {
            id: iconImage
            anchors.centerIn: parent
            width: iconArea.width * root.iconScale
            height: width
            fillMode: Image.PreserveAspectFit
            sourceSize.width: width * 2
            source: root.iconSource
        }
    }

    Column {
        anchors {
            left: iconArea.right
            leftMargin: root._showIcon ? metrics.stripMargin : 0
            right: parent.right
            verticalCenter: parent.verticalCenter
        }
        spacing: metrics.marginSmall

        CommonText {
            id: heading
            anchors { left: parent.left; right: parent.right }
            font.pixelSize: metrics.fontSizeMedium
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        Grid {
            columns: 2
            columnSpacing: metrics.stripMargin
            flow: Grid.LeftToRight

            CommonText { id: key1Text; maximumLineCount: 1; elide: Text.ElideRight }
            CommonText { id: value1Text; maximumLineCount: 1; elide: Text.ElideRight; color: colors.darkText }
            CommonText { id: key2Text; maximumLineCount: 1; elide: Text.ElideRight }
            CommonText { id: value2Text; maximumLineCount: 1; elide: Text.ElideRight; color: colors.darkText }
        }
    }
}
