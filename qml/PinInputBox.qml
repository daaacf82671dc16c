import QtQuick 2.5

// One digit of a four-digit code.
FocusScope {
    id: pinBox

    signal numberSet()

    property alias pin: input.text
    readonly property bool valid: input.acceptableInput

    Rectangle {
        anchors.fill: parent
        color: colors.darkButton

        TextInput {
            id: input

            objectName: "pinInput"
            anchors.fill: parent
            focus: true
            activeFocusOnTab: pinBox.activeFocusOnTab
            inputMask: "9"
            font.pixelSize: metrics.fontSizeLarge
            color: colors.lightText
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            onActiveFocusChanged: {
                if (activeFocus)
                    selectAll()
            }
            onTextChanged: {
                if (acceptableInput)
                    pinBox.numberSet()
            }
        }
    }
}
