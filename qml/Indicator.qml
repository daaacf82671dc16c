import QtQuick 2.15
import Tervane.Components 2.0

// A short-lived confirmation box over the screen area; show() restarts its display time.
Item {
    id: root

    property string text
    property string subText: ""
    property int subTextSize: metrics.fontSizeLarge
    property string iconSource: "img/common/checkmark"
    // The right end, in the parent's coordinates, of the part of it the user sees: the box stands
    // on the screen width that ends there, the master screen while every screen is seen.
    property real seenRight: parent ? parent.width : 0

    function show() {
        closeTimer.restart()
    }

    x: parent ? Math.min(parent.width, seenRight) - width : 0
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    width: settings.screenWidth

    Timer {
        id: closeTimer
        interval: metrics.slowTime * 3
    }

    Rectangle {
        id: box
        objectName: "box"
        anchors.centerIn: parent
        width: metrics.stripWidth * 2.5
        height: width
        radius: metrics.marginExtraLarge
        color: colors.background
        opacity: closeTimer.running ? 1 : 0

        Behavior on opacity {
            OpacityAnimator {
                duration: metrics.fastTime
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: metrics.stripMargin

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: box.width / 3
                fillMode: Image.PreserveAspectFit
                source: root.iconSource
            }

            Item {
                width: 1
                height: metrics.stripMargin * 2
            }

            CommonText {
                x: metrics.stripMargin
                width: parent.width - 2 * metrics.stripMargin
                horizontalAlignment: Text.AlignHCenter
                color: colors.lightText
                font.pixelSize: metrics.fontSizeLarge
                elide: Text.ElideRight
                text: root.text
            }

            CommonText {
                x: metrics.stripMargin
                width: parent.width - 2 * metrics.stripMargin
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: root.subTextSize
                wrapMode: Text.WordWrap
                text: root.subText
                visible: root.subText !== ""
            }
        }
    }
}
