import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// Enters the two network ports of a KLANG card.
Dialog {
    id: dialog

    property alias sendPort: sendField.text
    property alias receivePort: receiveField.text
    readonly property bool sendPortValid: sendField.acceptableInput
    readonly property bool receivePortValid: receiveField.acceptableInput

    signal okClicked(string sendPort, string receivePort)

    title: qsTr("KLANG Ports") + phrase.isTranslatable

    onVisibleChanged: {
        if (visible)
            sendField.forceActiveFocus()
    }

    Rectangle {
        id: frame

        objectName: "portFrame"
        anchors.centerIn: parent
        width: metrics.stripWidth * 5
        height: content.y + content.height + metrics.marginLarge + metrics.stripWidth + metrics.stripMargin * 2
        radius: metrics.stripMargin
        color: colors.menuBg

        // Presses on the frame do not close the dialog.
        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: content

            x: metrics.marginLarge
            y: metrics.marginLarge
            width: frame.width - metrics.marginLarge * 2
            spacing: metrics.marginMedium

            CommonText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: metrics.fontSizeLarge
                text: qsTr("KLANG port settings") + phrase.isTranslatable
            }

            Item {
                width: content.width
                height: metrics.controlSizeMedium

                CommonText {
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: metrics.fontSizeMedium
                    text: qsTr("Send Port:") + phrase.isTranslatable
                }

                Rectangle {
                    anchors.right: parent.right
                    width: parent.width / 2
                    height: parent.height
                    radius: metrics.stripMargin / 2
                    color: colors.lightText

                    InputLabel {
                        id: sendField

                        objectName: "sendPortField"
                        anchors.fill: parent
                        anchors.leftMargin: metrics.stripMargin
                        anchors.rightMargin: metrics.stripMargin
                        verticalAlignment: TextInput.AlignVCenter
                        font.pixelSize: metrics.fontSizeLarge
                        color: colors.background
                        maximumLength: 5
                        validator: IntValidator { bottom: 1; top: 65535 }
                        onActiveFocusChanged: {
                            if (activeFocus)
                                selectAll()
                        }
                        onAccepted: receiveField.forceActiveFocus()
                    }
                }
            }

            Item {
                width: content.width
                height: metrics.controlSizeMedium

                CommonText {
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: metrics.fontSizeMedium
                    text: qsTr("Receive Port:") + phrase.isTranslatable
                }

                Rectangle {
                    anchors.right: parent.right
                    width: parent.width / 2
                    height: parent.height
                    radius: metrics.stripMargin / 2
                    color: colors.lightText

                    InputLabel {
                        id: receiveField

                        objectName: "receivePortField"
                        anchors.fill: parent
                        anchors.leftMargin: metrics.stripMargin
                        anchors.rightMargin: metrics.stripMargin
                        verticalAlignment: TextInput.AlignVCenter
                        font.pixelSize: metrics.fontSizeLarge
                        color: colors.background
                        maximumLength: 5
                        validator: IntValidator { bottom: 1; top: 65535 }
                        onActiveFocusChanged: {
                            if (activeFocus)
                                selectAll()
                        }
                    }
                }
            }
        }

        // Square buttons under the fields, inside the frame: Cancel at the left, Update at the right.
        ColorButton {
            objectName: "cancelButton"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: metrics.stripMargin
            width: metrics.stripWidth
            height: width
            text: qsTr("Cancel") + phrase.isTranslatable
            iconSource: "qrc:///Tervane/components/img/cross"
            color: colors.darkRed
            onClicked: viewStack.closeView(dialog)
        }

        ColorButton {
            objectName: "updateButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: metrics.stripMargin
            width: metrics.stripWidth
            height: width
            text: qsTr("Update") + phrase.isTranslatable
            iconSource: "qrc:///Tervane/components/img/checkmark"
            color: colors.darkGreen
            enabled: dialog.sendPortValid && dialog.receivePortValid
            opacity: enabled ? 1 : 0.5
            onClicked: {
                dialog.okClicked(dialog.sendPort, dialog.receivePort)
                viewStack.closeView(dialog)
            }
        }
    }
}
