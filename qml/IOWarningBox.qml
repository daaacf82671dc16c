import QtQuick 2.15
import Tervane.Components 2.0

// A warning triangle with a heading beside it, an explanation below and an optional action button.
Item {
    id: box

    property string header: ""
    property string title: ""
    property string infoText: ""
    property string buttonText: ""
    property url buttonIcon: ""
    property color buttonColor: colors.darkGreen
    property bool buttonVisible: false

    signal buttonClicked()

    implicitWidth: metrics.stripWidth * 4
    implicitHeight: content.height

    Column {
        id: content

        width: box.width
        spacing: metrics.marginMedium

        Row {
            spacing: metrics.marginMedium

            Image {
                width: metrics.imageButtonSize
                height: metrics.imageButtonSize
                source: "img/common/warning"
                sourceSize: Qt.size(width, height)
            }

            CommonText {
                objectName: "warningHeader"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: metrics.fontSizeLarge
                textFormat: Text.PlainText
                text: box.header
            }
        }

        CommonText {
            objectName: "warningTitle"
            width: box.width
            visible: text !== ""
            wrapMode: Text.WordWrap
            font.pixelSize: metrics.fontSizeMedium
            textFormat: Text.PlainText
            text: box.title
        }

        CommonText {
            objectName: "warningInfo"
            width: box.width
            visible: text !== ""
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: box.infoText
        }

        ColorButton {
            objectName: "warningButton"
            width: metrics.stripWidth
            height: metrics.stripWidth
            visible: box.buttonVisible
            text: box.buttonText
            iconSource: box.buttonIcon
            color: box.buttonColor
            onClicked: box.buttonClicked()
        }
    }
}
