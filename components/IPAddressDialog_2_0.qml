import QtQuick 2.15
import Tervane.Components 2.0
import "Tervane/components"

// Asks for an IPv4 address; Done and Return accept only a valid one.
Dialog {
    id: dialog

    property alias maximumLength: field.maximumLength
    property alias validator: field.validator
    property alias address: field.text
    readonly property bool ipValid: field.acceptableInput

    signal okClicked(string address)

    function selectAll() {
        field.selectAll()
    }

    function selectLastOctet() {
        field.select(field.text.lastIndexOf(".") + 1, field.text.length)
    }

    function accept() {
        if (!dialog.ipValid)
            return
        const address = field.text
        dialog.closeView()
        dialog.okClicked(address)
    }

    title: qsTr("Set IP Address") + phrase.isTranslatable
    onVisibleChanged: {
        if (visible)
            field.forceActiveFocus()
    }

    DialogFrame {
        id: frame

        anchors.centerIn: parent
        height: metrics.stripWidth * 2.5
        heading: qsTr("Enter IP address") + phrase.isTranslatable
        cancelVisible: dialog.allowCancelling
        doneEnabled: dialog.ipValid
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
                text: qsTr("IPv4 address (e.g. 192.168.0.101):") + phrase.isTranslatable
            }

            DialogField {
                id: field

                objectName: "addressField"
                width: parent.width
                maximumLength: 15
                validator: RegExpValidator { regExp: settings.ipAddressRegExp }
                onAccepted: dialog.accept()
            }
        }
    }
}
