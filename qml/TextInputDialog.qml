import QtQuick 2.15
import Tervane.Components 2.0

// Asks for one line of text, with a heading, a hint below it and an optional postfix and validator.
Dialog {
    id: root

    property alias text: heading.text
    property alias hintText: hint.text
    property alias okText: doneButton.text
    property alias cancelText: cancelButton.text
    property alias inputText: field.text
    property alias inputPostfix: postfix.text
    property alias maximumLength: field.maximumLength
    property alias validator: field.validator
    // A name of nothing but blanks is refused unless the asker takes empty texts.
    property bool allowEmptyInput: false
    readonly property bool validInput: field.acceptableInput && (allowEmptyInput || !field.blank)
    property bool largeInput: false

    signal okClicked(string inputText)

    function selectAll() {
        field.selectAll()
    }

    // Closes the dialog, then hands over the text; refused while the validator refuses it.
    function accept() {
        if (!validInput)
            return
        var entered = field.text
        closeView()
        okClicked(entered)
    }

    onVisibleChanged: {
        if (visible)
            field.forceActiveFocus()
    }

    Rectangle {
        id: frame

        anchors.centerIn: parent
        width: metrics.stripWidth * 4
        height: metrics.stripWidth * 2.5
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
        }

        CommonText {
            id: hint

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: heading.baseline
            anchors.topMargin: metrics.stripMargin
            font.pixelSize: metrics.fontSizeMedium
            color: colors.darkText
        }

        Item {
            id: inputArea

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: hint.bottom
            anchors.bottom: cancelButton.top
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: metrics.stripMargin * 3
            anchors.rightMargin: metrics.stripMargin * 3
            anchors.verticalCenter: inputArea.verticalCenter
            height: metrics.stripBlockHeightSmall
            radius: metrics.stripMargin / 2
            color: colors.lightText

            CommonText {
                id: postfix

                anchors.right: parent.right
                anchors.rightMargin: metrics.stripMargin
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: field.font.pixelSize
                color: colors.darkText
            }

            InputLabel {
                id: field

                objectName: "inputField"
                anchors.left: parent.left
                anchors.right: postfix.left
                anchors.leftMargin: metrics.stripMargin
                anchors.rightMargin: metrics.stripMargin
                anchors.baseline: postfix.baseline
                color: colors.background
                font.pixelSize: root.largeInput ? metrics.fontSizeExtraLarge : metrics.fontSizeLarge
                horizontalAlignment: root.largeInput ? TextInput.AlignHCenter : TextInput.AlignLeft
                onAccepted: root.accept()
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
            id: doneButton

            objectName: "doneButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: metrics.stripMargin
            width: metrics.stripWidth
            height: metrics.stripWidth
            text: qsTr("Done") + phrase.isTranslatable
            iconSource: "img/common/checkmark"
            color: colors.darkGreen
            enabled: root.validInput
            opacity: enabled ? 1 : 0.5
            onClicked: root.accept()
        }
    }
}
