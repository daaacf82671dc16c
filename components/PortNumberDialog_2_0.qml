import QtQuick 2.15
import Tervane.Components 2.0
import "Tervane/components"

// Asks for a port number from 1 to 65535; Done and Return accept only such a number.
Dialog {
    id: dialog

    readonly property bool portValid: field.acceptableInput
    property alias port: field.text
    property string errorText: ""

    signal okClicked(string port)

    function selectAll() {
        field.selectAll()
    }

    function accept() {
        if (!dialog.portValid)
            return
        const port = field.text
        dialog.closeView()
        dialog.okClicked(port)
    }

    onVisibleChanged: {
        if (visible) {
            field.forceActiveFocus()
            field.selectAll()
        }
    }

    DialogFrame {
        id: frame

        anchors.centerIn: parent
        height: metrics.stripWidth * 3
        margin: metrics.marginLarge
        heading: dialog.title
        cancelVisible: dialog.allowCancelling
        doneEnabled: dialog.portValid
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
                font.pixelSize: metrics.fontSizeMedium
                color: colors.darkText
                text: qsTr("In the range 1-65535") + phrase.isTranslatable
            }

            CommonText {
                width: parent.width
                color: colors.red
                visible: text !== ""
                text: dialog.errorText
            }

            DialogField {
                id: field

                objectName: "portField"
                width: parent.width
                validator: IntValidator { bottom: 1; top: 65535 }
                onAccepted: dialog.accept()
            }
        }
    }
}
