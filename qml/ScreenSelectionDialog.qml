import QtQuick 2.15
import Tervane.Components 2.0

// Chooses the screen on which control-group spills open.
Dialog {
    id: dialog

    readonly property var preferences: uiModel.session.preferences
    property int screenSelection: Math.max(0, Math.min(settings.numberOfScreens - 1, preferences.cgSpillPosition))

    signal okClicked(int screenSelection)

    function accept() {
        preferences.cgSpillPosition = screenSelection
        viewStack.closeView(dialog)
        okClicked(screenSelection)
    }

    Column {
        anchors.centerIn: parent
        spacing: metrics.marginLarge

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: metrics.fontSizeLarge
            text: "Select Screen for Control Group Spill"
        }

        ScreenSelectionIndicator {
            id: indicator
            objectName: "screenIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            numberOfScreens: settings.numberOfScreens
            height: 2 * metrics.menuItemSize
            width: numberOfScreens * 1.4 * height
            selectedScreenIndex: dialog.screenSelection
            onScreenSelected: screenIndex => dialog.screenSelection = screenIndex
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: metrics.marginLarge

            ColorButton {
                objectName: "okButton"
                text: qsTr("Ok") + phrase.isTranslatable
                iconSource: "img/common/checkmark"
                color: colors.green
                onClicked: dialog.accept()
            }

            ColorButton {
                objectName: "cancelButton"
                text: qsTr("Cancel") + phrase.isTranslatable
                iconSource: "img/common/cross"
                color: colors.red
                onClicked: viewStack.pop()
            }
        }
    }
}
