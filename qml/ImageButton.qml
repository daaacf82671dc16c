import QtQuick 2.15
import QtGraphicalEffects 1.15
import Tervane.Components 2.0

// A press button showing an image, optionally tinted, above an optional caption.
PressButton {
    id: root

    property alias buttonText: caption.text
    property alias textSize: caption.font.pixelSize
    property alias textColor: caption.color
    property alias imageSource: image.source
    property alias sourceSize: image.sourceSize
    property alias overlayColor: overlay.color

    width: image.sourceSize.width * 1.2
    height: image.sourceSize.height * 1.2
    anchors.margins: metrics.stripMargin * 2

    Column {
        anchors.centerIn: parent
        width: parent.width

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: image.sourceSize.width
            height: image.sourceSize.height

            Image {
                id: image
                objectName: "image"
                anchors.fill: parent
                opacity: Qt.colorEqual(overlay.color, "transparent") ? 1 : 0
            }

            ColorOverlay {
                id: overlay
                objectName: "overlay"
                anchors.fill: image
                source: image
                color: "transparent"
            }
        }

        CommonText {
            id: caption
            width: parent.width
            height: text === "" ? 0 : contentHeight + 3
            wrapMode: Text.Wrap
            font.pixelSize: 12
            font.bold: false
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
        }
    }
}
