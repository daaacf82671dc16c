import QtQuick 2.15
import Tervane.Components 2.0

// One build offered by the build server.
MouseArea {
    id: root

    property string title
    property string subtitle
    property string description
    property color color: colors.consoleColumn
    property string hash
    readonly property bool isCurrentVersion: hash === consoleStatus.hash

    width: parent ? parent.width : 0
    height: metrics.menuItemSize

    ColorButtonBackground {
        id: square
        width: height
        height: parent.height
        bgColor: root.color
        dimmed: root.pressed

        Column {
            anchors.centerIn: parent

            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: metrics.fontSizeMedium
                text: root.title
            }

            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.isCurrentVersion
                text: "(Current)"
            }
        }
    }

    Column {
        anchors {
            left: square.right
            leftMargin: metrics.stripMargin * 2
            right: parent.right
            verticalCenter: parent.verticalCenter
        }
        spacing: metrics.marginSmall
        opacity: root.pressed ? 0.7 : 1.0

        CommonText {
            width: parent.width
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            text: root.description
        }

        CommonText {
            width: parent.width
            color: colors.darkText
            elide: Text.ElideRight
            text: root.subtitle
        }
    }
}
