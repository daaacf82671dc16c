import QtQuick 2.15
import Tervane.Components 2.0
import orvenna 1.0

// Fader mode and what the surface's buttons and touches may do.
View {
    id: root

    readonly property var preferences: uiModel.session.preferences
    readonly property bool _protected: settings.faderMode === ConsoleSettings.Protected

    title: qsTr("Worksurface") + "\n" + qsTr("Preferences") + phrase.isTranslatable
    titleColor: colors.worksurfaceMenu

    PreferencesMenuColumn {
        MenuItem {
            objectName: "faderModeItem"
            width: metrics.stripWidth * 4 - 2 * metrics.marginLarge
            text: qsTr("Fader mode ") + (root._protected ? qsTr("(Protected)") : qsTr("(Free)")) + phrase.isTranslatable
            subText: (root._protected ? qsTr("Press to change the fader mode to Free")
                                      : qsTr("Press to change the fader mode to Protected")) + phrase.isTranslatable
            icon: root._protected ? "img/common/padlock-closed" : "img/common/padlock-open"
            iconColor: colors.worksurfaceMenu
            onClicked: settings.faderMode = root._protected ? ConsoleSettings.Free : ConsoleSettings.Protected
        }

        PreferenceToggle {
            objectName: "auxesToFadersItem"
            text: qsTr("Aux sends on faders") + phrase.isTranslatable
            subText: qsTr("Touching an aux send assigns the whole row of sends to the faders") + phrase.isTranslatable
            target: root.preferences
            preference: "auxesToFadersEnabled"
        }

        PreferenceToggle {
            objectName: "disableSnapshotButtonsItem"
            text: qsTr("Disable snapshot buttons") + phrase.isTranslatable
            subText: qsTr("Prevents 'Previous Snapshot' and 'Next Snapshot' hardware buttons from having any effect") + phrase.isTranslatable
            target: root.preferences
            preference: "disableSnapshotButtons"
        }

        PreferenceToggle {
            objectName: "ammWeightsOnFadersItem"
            text: qsTr("AMM weights on faders") + phrase.isTranslatable
            subText: qsTr("Touching an amm channel block assigns the whole row of amm weights to the faders") + phrase.isTranslatable
            target: root.preferences
            preference: "automixerWeightsOnFaders"
        }

        PreferenceToggle {
            objectName: "disableMasterMuteItem"
            text: qsTr("Disable master mute button") + phrase.isTranslatable
            subText: qsTr("Prevents master mute button (above master fader) from having any effect") + phrase.isTranslatable
            target: root.preferences
            preference: "disableMasterMuteButton"
        }
    }
}
