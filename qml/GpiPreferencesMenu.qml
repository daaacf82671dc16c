import QtQuick 2.15
import Tervane.Components 2.0
import orvenna 1.0

// What a GPI activation fires: a snapshot by number, the next or the previous one.
View {
    id: root

    readonly property var preferences: uiModel.session.preferences
    readonly property int _trigger: preferences.gpiSnapshotTrigger
    readonly property bool _numberSet: _trigger !== GpioSnapshotTrigger.GpiNone
                                       && _trigger !== GpioSnapshotTrigger.GpiFirePrevious
                                       && _trigger !== GpioSnapshotTrigger.GpiFireNext

    function _toggleTrigger(code) {
        preferences.gpiSnapshotTrigger = _trigger === code ? GpioSnapshotTrigger.GpiNone : code
    }

    function _setSnapshotNumber(input) {
        const number = parseInt(input, 10)
        if (number > 0)
            preferences.gpiSnapshotTrigger = number
    }

    title: qsTr("GPI Preferences") + phrase.isTranslatable
    titleColor: colors.gpioMenu

    Component {
        id: numberDialog

        InputDialog {
            objectName: "snapshotNumberDialog"
            title: qsTr("Snapshot Number") + phrase.isTranslatable
            horizontalAlignment: Text.AlignHCenter
            maximumLength: 4
            inputValidator: IntValidator { bottom: 1; top: 999 }
            onOkClicked: input => root._setSnapshotNumber(input)
        }
    }

    PreferencesMenuColumn {
        PreferenceToggle {
            objectName: "snapshotNumberItem"
            text: qsTr("Snapshot number") + (root._numberSet ? ": " + root._trigger : "") + phrase.isTranslatable
            subText: qsTr("GPI activation will trigger snapshot with given number") + phrase.isTranslatable
            checked: root._numberSet
            onClicked: {
                if (root._numberSet)
                    root.preferences.gpiSnapshotTrigger = GpioSnapshotTrigger.GpiNone
                else
                    viewStack.openView(numberDialog, "Snapshot Number", {}, false)
            }
        }

        PreferenceToggle {
            objectName: "nextSnapshotItem"
            text: qsTr("Next snapshot") + phrase.isTranslatable
            subText: qsTr("GPI activation will fire next snapshot") + phrase.isTranslatable
            checked: root._trigger === GpioSnapshotTrigger.GpiFireNext
            onClicked: root._toggleTrigger(GpioSnapshotTrigger.GpiFireNext)
        }

        PreferenceToggle {
            objectName: "previousSnapshotItem"
            text: qsTr("Previous snapshot") + phrase.isTranslatable
            subText: qsTr("GPI activation will trigger previous snapshot") + phrase.isTranslatable
            checked: root._trigger === GpioSnapshotTrigger.GpiFirePrevious
            onClicked: root._toggleTrigger(GpioSnapshotTrigger.GpiFirePrevious)
        }
    }
}
