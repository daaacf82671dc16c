import QtQuick 2.5
import Tervane.Components 2.0

// Asks for the console's serial number over every screen; the entry is reported by done().
FocusScope {
    id: serialNumberScreen

    signal done()

    property string productType
    property alias serialNumber: entry.text
    property alias validator: entry.validator
    readonly property bool validInput: entry.acceptableInput

    property bool _completed: false

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight
    visible: false

    // The entry keeps the active focus, so that the on-screen keyboard stays open.
    onFocusChanged: {
        if (visible)
            entry.forceActiveFocus()
    }

    function _complete() {
        if (!validInput || _completed)
            return
        _completed = true
        if (serialNumber.charAt(0) === "2")
            productType = "Zorlo"
        else if (serialNumber.charAt(0) === "3")
            productType = "Qesk"
        done()
    }

    Rectangle {
        anchors.fill: parent
        color: colors.background
    }

    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: frame

        x: settings.screenWidth * (settings.numberOfScreens - 1) + (settings.screenWidth - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -metrics.stripBlockHeightSmall
        width: metrics.stripWidth * 4
        height: metrics.stripWidth * 2.5
        radius: metrics.stripMargin
        color: colors.channelLightBg

        CommonText {
            id: heading

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: metrics.stripMargin * 3
            font.pixelSize: metrics.fontSizeLarge
            lineHeight: 1.2
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Enter this console's serial number:") + phrase.isTranslatable
        }

        CommonText {
            id: hint

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: heading.baseline
            anchors.topMargin: metrics.stripMargin
            font.pixelSize: metrics.fontSizeMedium
            color: colors.darkText
            text: qsTr("(Excluding any spaces)") + phrase.isTranslatable
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: hint.bottom
            anchors.margins: metrics.stripMargin * 2
            height: metrics.stripBlockHeightSmall
            radius: metrics.stripMargin / 2
            color: colors.lightText

            InputLabel {
                id: entry

                objectName: "serialEntry"
                anchors.fill: parent
                anchors.leftMargin: metrics.stripMargin
                anchors.rightMargin: metrics.stripMargin
                closeVKBOnReturn: false
                focus: true
                font.pixelSize: metrics.fontSizeExtraLarge
                color: colors.background
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                onAccepted: serialNumberScreen._complete()
            }
        }

        ColorButton {
            objectName: "doneButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: metrics.stripMargin
            width: metrics.stripWidth
            height: metrics.stripWidth
            enabled: serialNumberScreen.validInput && !serialNumberScreen._completed
            text: qsTr("Done") + phrase.isTranslatable
            iconSource: "img/common/checkmark"
            color: colors.darkGreen
            onClicked: serialNumberScreen._complete()
        }
    }
}
