import QtQuick 2.15
import Tervane.Components 2.0
import "Tervane/components"

// Asks for one line of text, checked by an optional validator.
Dialog {
    id: dialog

    property alias inputText: field.text
    property alias address: field.text
    property alias maximumLength: field.maximumLength
    property string hintText: ""
    property string errorText: ""
    property alias inputValidator: field.validator
    property alias horizontalAlignment: field.horizontalAlignment

    signal okClicked(string input)

    function selectAll() {
        field.selectAll()
    }

    function accept() {
        if (!field.acceptableInput)
            return
        const input = field.text
        dialog.closeView()
        dialog.okClicked(input)
    }

    onVisibleChanged: {
        if (visible)
            field.forceActiveFocus()
    }

    DialogFrame {
        id: frame

        anchors.centerIn: parent
        height: metrics.stripWidth * 3
        heading: dialog.title
        cancelVisible: dialog.allowCancelling
        doneEnabled: field.acceptableInput
        onCancelClicked: viewStack.pop()
        onDoneClicked: dialog.accept()

        Column {
            anchors.top: frame.headingItem.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: frame.margin * 3
            spacing: frame.margin

            CommonText {
                width: parent.width
                height: metrics.stripBlockHeightSmall / 2
                verticalAlignment: Text.AlignBottom
                font.pixelSize: metrics.fontSizeMedium
                color: colors.darkText
                text: dialog.hintText
            }

            CommonText {
                width: parent.width
                height: metrics.controlSizeSmall
                color: colors.red
                opacity: text === "" ? 0 : 1
                text: dialog.errorText
            }

            DialogField {
                id: field

                objectName: "inputField"
                width: parent.width
                onAccepted: dialog.accept()
            }
        }
    }
}
