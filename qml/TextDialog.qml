import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls2
import Tervane.Components 2.0

// A read-only text with a heading and one OK button.
Dialog {
    id: root

    property alias header: heading.text
    property alias okText: okButton.text
    property alias text: body.text

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: metrics.stripWidth * 4
        height: width
        radius: metrics.stripMargin
        color: colors.channelLightBg

        MouseArea {
            anchors.fill: parent
        }

        CommonText {
            id: heading
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: metrics.stripMargin * 3 }
            font.pixelSize: metrics.fontSizeLarge
            lineHeight: 1.2
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        Flickable {
            id: flickable
            anchors {
                left: parent.left
                right: parent.right
                top: heading.bottom
                topMargin: metrics.marginExtraLarge
                bottom: okButton.top
            }
            clip: true
            contentHeight: body.height
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds

            Controls2.TextArea {
                id: body
                width: flickable.width
                readOnly: true
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: metrics.fontSizeMedium
                color: colors.lightText
                leftPadding: 30
                rightPadding: 30
                topPadding: 20
                bottomPadding: 10
                background: null
            }
        }

        Rectangle {
            readonly property real overflow: flickable.contentHeight - flickable.height
            x: frame.width - width - metrics.marginSmall
            y: flickable.y + (flickable.contentY - flickable.originY) * flickable.height / flickable.contentHeight
            width: 4
            height: flickable.height - overflow
            radius: width / 2
            opacity: 0.5
            color: colors.lightText
            visible: flickable.interactive
        }

        ColorButton {
            id: okButton
            objectName: "okButton"
            anchors { right: parent.right; bottom: parent.bottom; margins: metrics.stripMargin }
            width: metrics.stripWidth
            height: metrics.stripWidth
            text: qsTr("OK") + phrase.isTranslatable
            iconSource: "img/common/checkmark"
            color: colors.darkGreen
            onClicked: viewStack.pop()
        }
    }
}
