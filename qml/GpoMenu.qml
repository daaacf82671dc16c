import QtQuick 2.15
import Tervane.Components 2.0
import orvenna 1.0

// The GPO signal that firing the current snapshot sends.
View {
    id: root

    readonly property var snapshot: uiModel.session.currentSnapshot

    // The snapshot's value arrives as an enum value, the code as a number.
    function _sends(code) {
        return snapshot !== null && snapshot.gpoSnapshotBehaviour == code
    }

    function _toggle(code) {
        if (snapshot)
            snapshot.gpoSnapshotBehaviour = _sends(code) ? GpioSnapshotTrigger.GpoNone : code
    }

    title: qsTr("GPO Setup") + phrase.isTranslatable
    titleColor: colors.gpioMenu

    PreferencesMenuColumn {
        PreferenceToggle {
            objectName: "gpoOnItem"
            text: qsTr("Send GPO ON") + phrase.isTranslatable
            subText: qsTr("Firing snapshot will send GPO On signal") + phrase.isTranslatable
            checked: root._sends(GpioSnapshotTrigger.GpoOn)
            onClicked: root._toggle(GpioSnapshotTrigger.GpoOn)
        }

        PreferenceToggle {
            objectName: "gpoOffItem"
            text: qsTr("Send GPO Off") + phrase.isTranslatable
            subText: qsTr("Firing snapshot will send GPO Off signal") + phrase.isTranslatable
            checked: root._sends(GpioSnapshotTrigger.GpoOff)
            onClicked: root._toggle(GpioSnapshotTrigger.GpoOff)
        }
    }
}
