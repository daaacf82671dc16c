import QtQuick 2.15
import Tervane.Components 2.0

// Layer animation, the control-group spill screen and EQ band flattening.
View {
    id: root

    readonly property var preferences: uiModel.session.preferences

    title: qsTr("UI Preferences") + phrase.isTranslatable
    titleColor: colors.worksurfaceMenu

    PreferencesMenuColumn {
        PreferenceToggle {
            objectName: "animateLayerChangeItem"
            text: qsTr("Animate layer change") + phrase.isTranslatable
            subText: qsTr("Navigating layers up/down animates the layer change") + phrase.isTranslatable
            target: root.preferences
            preference: "animateLayerChange"
        }

        MenuItem {
            objectName: "spillScreenItem"
            width: metrics.stripWidth * 4 - 2 * metrics.marginLarge
            text: qsTr("Control Group Spill Screen") + phrase.isTranslatable
            icon: "img/common/spill"
            iconColor: colors.cgChannel
            onClicked: viewStack.openView("qrc:/ScreenSelectionDialog.qml", "Screen Selection", {}, false)
        }

        PreferenceToggle {
            objectName: "doubleTapFlattensItem"
            text: qsTr("Double tap flattens EQ band") + phrase.isTranslatable
            subText: qsTr("When double tapping on the EQ band the band gain will reset to 0dB") + phrase.isTranslatable
            target: root.preferences
            preference: "doubleTapFlattensEqBand"
        }
    }
}
