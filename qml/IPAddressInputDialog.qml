import QtQuick 2.15
import Tervane.Components 2.0

// Asks for a permanent IPv4 address and its subnet mask.
Dialog {
    id: root

    property alias maximumLength: addressField.maximumLength
    property var validator: addressValidator
    readonly property alias ipValid: addressField.acceptableInput
    readonly property alias subnetValid: subnetField.acceptableInput

    signal okClicked(string address, string subnet)

    function selectAll() {
        addressField.selectAll()
    }

    // Closes the dialog, then hands over both texts; refused unless both are acceptable.
    function accept() {
        if (!ipValid || !subnetValid)
            return
        var address = addressField.text
        var subnet = subnetField.text
        closeView()
        okClicked(address, subnet)
    }

    title: qsTr("Set IP Address")

    onVisibleChanged: {
        if (visible)
            addressField.forceActiveFocus()
    }

    RegExpValidator {
        id: addressValidator

        regExp: settings.ipAddressRegExp
    }

    Rectangle {
        id: frame

        anchors.centerIn: parent
        width: metrics.stripWidth * 4
        height: metrics.stripWidth * 3.5
        radius: metrics.stripMargin
        color: colors.channelLightBg

        MouseArea {
            anchors.fill: parent
        }

        CommonText {
            id: heading

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: metrics.stripMargin * 3
            font.pixelSize: metrics.fontSizeLarge
            lineHeight: 1.2
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Set permanent IP address") + phrase.isTranslatable
        }

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: heading.bottom
            anchors.leftMargin: metrics.stripMargin * 3
            anchors.rightMargin: metrics.stripMargin * 3
            spacing: metrics.stripMargin

            CommonText {
                width: parent.width
                height: metrics.stripBlockHeightSmall / 2
                verticalAlignment: Text.AlignBottom
                font.pixelSize: metrics.fontSizeMedium
                color: colors.darkText
                text: qsTr("IPv4 address (e.g. 192.168.0.101):") + phrase.isTranslatable
            }

            Rectangle {
                width: parent.width
                height: metrics.stripBlockHeightSmall
                radius: metrics.stripMargin / 2
                color: colors.lightText

                InputLabel {
                    id: addressField

                    objectName: "addressField"
                    anchors.fill: parent
                    anchors.leftMargin: metrics.stripMargin
                    anchors.rightMargin: metrics.stripMargin
                    verticalAlignment: TextInput.AlignVCenter
                    font.pixelSize: metrics.fontSizeLarge
                    color: colors.background
                    maximumLength: 15
                    validator: root.validator
                    text: consoleStatus.hasAddress ? consoleStatus.ipAddress : ""
                    onAccepted: root.accept()
                }
            }

            CommonText {
                width: parent.width
                height: metrics.stripBlockHeightSmall / 2
                verticalAlignment: Text.AlignBottom
                font.pixelSize: metrics.fontSizeMedium
                color: colors.darkText
                text: qsTr("Subnet mask:") + phrase.isTranslatable
            }

            Rectangle {
                width: parent.width
                height: metrics.stripBlockHeightSmall
                radius: metrics.stripMargin / 2
                color: colors.lightText

                InputLabel {
                    id: subnetField

                    objectName: "subnetField"
                    anchors.fill: parent
                    anchors.leftMargin: metrics.stripMargin
                    anchors.rightMargin: metrics.stripMargin
                    verticalAlignment: TextInput.AlignVCenter
                    font.pixelSize: metrics.fontSizeLarge
                    color: colors.background
                    validator: root.validator
                    text: consoleStatus.subnetMask
                    onAccepted: root.accept()
                }
            }
        }

        ColorButton {
            id: cancelButton

            objectName: "cancelButton"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: metrics.stripMargin
            width: metrics.stripWidth
            height: metrics.stripWidth
            text: qsTr("Cancel") + phrase.isTranslatable
            iconSource: "img/common/cross"
            color: colors.darkRed
            visible: root.allowCancelling
            enabled: visible
            onClicked: viewStack.pop()
        }

        ColorButton {
            objectName: "doneButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: metrics.stripMargin
            width: metrics.stripWidth
            height: metrics.stripWidth
            text: qsTr("Done") + phrase.isTranslatable
            iconSource: "img/common/checkmark"
            color: colors.darkGreen
            enabled: root.ipValid && root.subnetValid
            opacity: enabled ? 1 : 0.5
            onClicked: root.accept()
        }
    }
}
