import QtQuick 2.15
import Tervane.Components 2.0

// One tile per screen, right to left: index 0, the rightmost, is the master screen.
Rectangle {
    id: root

    property int numberOfScreens: 2
    property int selectedScreenIndex: 0
    property color selectedScreenColor: colors.cgChannel
    property color unSelectedScreenColor: colors.channelDarkBg
    property alias backgroundColor: root.color

    signal screenSelected(int screenIndex)

    color: "transparent"

    Row {
        anchors.fill: parent
        layoutDirection: Qt.RightToLeft
        spacing: metrics.marginSmall

        Repeater {
            model: Math.max(0, root.numberOfScreens)

            Rectangle {
                objectName: "screenTile" + index
                width: Math.max(0, (root.width - (root.numberOfScreens - 1) * metrics.marginSmall) / root.numberOfScreens)
                height: root.height
                radius: metrics.stripMargin
                color: index === root.selectedScreenIndex ? root.selectedScreenColor : root.unSelectedScreenColor

                CommonText {
                    anchors.centerIn: parent
                    font.pixelSize: metrics.fontSizeLarge
                    text: index === 0 ? "Master" : index
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.screenSelected(index)
                }
            }
        }
    }
}
