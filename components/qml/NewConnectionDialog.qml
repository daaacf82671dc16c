import QtQuick 2.15
import Tervane.Components 2.0
import "../Tervane/components"

// Asks for an IPv4 address and a port; the address must be valid, the port may stay empty.
Dialog {
    id: dialog

    property alias maximumLength: addressField.maximumLength
    property alias validator: addressField.validator
    property alias address: addressField.text
    property alias port: portField.text
    readonly property bool ipValid: addressField.acceptableInput

    signal okClicked(string address, string port)

    function selectAll() {
        addressField.selectAll()
    }

    function selectLastOctet() {
        addressField.select(addressField.text.lastIndexOf(".") + 1, addressField.text.length)
    }

    function accept() {
        if (!dialog.ipValid)
            return
        const address = addressField.text
        const port = portField.text
        dialog.closeView()
        dialog.okClicked(address, port)
    }

    onVisibleChanged: {
        if (visible)
            addressField.forceActiveFocus()
    }

    DialogFrame {
        id: frame

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: metrics.marginExtraLarge * 3
        height: metrics.stripWidth * 3.3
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
                id: addressField

                objectName: "addressField"
                width: parent.width
                maximumLength: 15
                validator: RegExpValidator { regExp: settings.ipAddressRegExp }
                onAccepted: dialog.accept()
            }

            CommonText {
                width: parent.width
                font.pixelSize: metrics.fontSizeMedium
                color: colors.darkText
                text: qsTr("Port (In the range 1-65535)") + phrase.isTranslatable
            }

            DialogField {
                id: portField

                objectName: "portField"
                width: parent.width
                validator: IntValidator { bottom: 1; top: 65535 }
                onAccepted: dialog.accept()
            }
        }
    }
}
