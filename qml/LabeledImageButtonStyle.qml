import QtQuick 2.15
import QtQuick.Controls.Styles 1.4
import QtGraphicalEffects 1.15

// A Controls 1 button with a tinted icon above a label of at most two lines.
ButtonStyle {
    id: buttonStyle

    property real radius: control.width / 2
    property url backgroundIconSource
    property real rotation: 0.0
    property color overlayColor: "transparent"
    property color backgroundColor: "transparent"
    property int borderWidth: 0
    property color borderColor: "transparent"
    property string text
    property color textColor: colors.lightText
    property int fontSize: 16

    background: Rectangle {
        implicitWidth: control.width
        implicitHeight: control.height
        radius: buttonStyle.radius
        color: buttonStyle.backgroundColor
        border.width: buttonStyle.borderWidth
        border.color: buttonStyle.borderColor
        opacity: control.opacity

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: childrenRect.height

            Image {
                id: icon
                readonly property bool hasSource: String(buttonStyle.backgroundIconSource) !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: hasSource ? 40 : 0
                height: width
                source: buttonStyle.backgroundIconSource
                visible: false
            }

            ColorOverlay {
                anchors.fill: icon
                source: icon
                color: buttonStyle.overlayColor
                rotation: buttonStyle.rotation
            }

            Text {
                anchors.top: icon.bottom
                anchors.topMargin: icon.hasSource ? 5 : 0
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 2
                anchors.rightMargin: 2
                height: lineCount > 1 ? 30 : 16
                font.pixelSize: buttonStyle.fontSize
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                color: buttonStyle.textColor
                text: buttonStyle.text
            }
        }
    }

    label: Item {
    }
}
