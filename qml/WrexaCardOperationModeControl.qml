import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// Sets whether a card-slot port's Tarnak card cascades or runs redundant.
Item {
    id: control

    property var port: null
    property color selectedColor: colors.socketControlMode

    function setMode(mode) {
        if (port)
            port.wrexaCardOperationMode = mode
    }

    // The caption above the buttons stays inside the control.
    width: Math.max(buttons.width, caption.width)
    height: caption.height + metrics.marginLarge + buttons.height

    component ModeButton: StyledImageButton {
        id: button

        property alias label: labelText.text
        property alias labelSize: labelText.font.pixelSize
        property int labelBottomMargin: 0

        width: metrics.controlSizeExtraLarge
        height: width
        radius: metrics.marginSmall
        border.color: control.selectedColor
        verticalOffset: -5
        color: checked ? control.selectedColor : "transparent"

        CommonText {
            id: labelText
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: button.labelBottomMargin
            color: colors.lightText
        }
    }

    CommonText {
        id: caption

        font.pixelSize: metrics.fontSizeMedium
        color: colors.lightText
        text: qsTr("Tarnak operation mode") + phrase.isTranslatable
    }

    Row {
        id: buttons

        anchors.bottom: parent.bottom
        spacing: metrics.marginExtraLarge * 2

        ModeButton {
            objectName: "cascadeButton"
            label: qsTr("Cascade") + phrase.isTranslatable
            iconSource: "img/routing/wrexa_operation_mode_cascade"
            checked: control.port !== null && control.port.wrexaCardOperationMode === Port.Cascade
            onClicked: control.setMode(Port.Cascade)
        }

        ModeButton {
            objectName: "redundantButton"
            label: qsTr("Redundant") + phrase.isTranslatable
            labelSize: metrics.fontSizeExtraSmall
            labelBottomMargin: metrics.marginExtraSmall
            iconSource: "img/routing/wrexa_operation_mode_redundant"
            checked: control.port !== null && control.port.wrexaCardOperationMode === Port.Redundant
            onClicked: control.setMode(Port.Redundant)
        }
    }
}
