import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls
import Tervane.Components 2.0

// An on/off button with a caption; its user sets buttonChecked on each click.
MouseArea {
    id: root

    property string enabledText: qsTr("On") + phrase.isTranslatable
    property string disabledText: qsTr("Off") + phrase.isTranslatable
    property string imageSource: "img/mainmenu/power"
    property bool buttonChecked: true
    property color borderColor: "lightBlue"
    property alias textColor: caption.color

    height: Math.max(metrics.imageButtonSize + 2 * metrics.marginMedium,
                     caption.paintedHeight + 2 * metrics.marginMedium)

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: metrics.marginMedium

        Controls.Button {
            id: button
            width: metrics.imageButtonSize
            height: width
            checkable: true
            checked: root.buttonChecked
            style: ImageButtonStyle {
                borderWidth: 2
                borderColor: root.borderColor
                backgroundColor: control.checked ? root.borderColor : "transparent"
                backgroundIconSource: root.imageSource
                overlayColor: control.checked ? colors.background : "transparent"
            }

            MouseArea {
                anchors.fill: parent
                onClicked: root.clicked(mouse)
            }
        }

        CommonText {
            id: caption
            objectName: "caption"
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - button.width - metrics.marginMedium
            font.pixelSize: metrics.fontSizeSmall + 2
            wrapMode: Text.Wrap
            text: root.buttonChecked ? root.enabledText : root.disabledText
        }
    }
}
