import QtQuick 2.15
import Tervane.Components 2.0

// What soloing a channel, an aux or a control group does besides soloing.
View {
    id: root

    readonly property var preferences: uiModel.session.preferences
    readonly property bool _membersSoloed: preferences.soloSoloesCgMembers
    readonly property bool _spillOpened: preferences.soloOpensCgSpill

    function _setControlGroupSolo(members, spill) {
        preferences.soloOpensCgSpill = spill
        preferences.soloSoloesCgMembers = members
    }

    title: qsTr("Solo Preferences") + phrase.isTranslatable
    titleColor: colors.soloChannel

    PreferencesMenuColumn {
        PreferenceToggle {
            objectName: "soloSelectsChannelItem"
            text: qsTr("Solo selects channel") + phrase.isTranslatable
            subText: qsTr("Soloing a channel selects it") + phrase.isTranslatable
            target: root.preferences
            preference: "soloSelectsChannel"
        }

        PreferenceToggle {
            objectName: "soloAssignsAuxesItem"
            text: qsTr("Solo assigns Auxes") + phrase.isTranslatable
            subText: qsTr("Soloing an Aux channel assigns the whole row of sends for the soloed Aux to the faders or the rotaries") + phrase.isTranslatable
            checked: root.preferences.soloAssignsAuxesToFaders
            onClicked: {
                window.clearSelectedChannelBlock()
                root.preferences.soloAssignsAuxesToFaders = !root.preferences.soloAssignsAuxesToFaders
            }
        }

        CommonText {
            font.pixelSize: metrics.fontSizeLarge
            text: "Control Group Solo Button Control"
        }

        PreferenceToggle {
            objectName: "soloMembersItem"
            text: qsTr("Solo members") + phrase.isTranslatable
            subText: qsTr("Soloing a Control Group soloes the members") + phrase.isTranslatable
            checked: root._membersSoloed && !root._spillOpened
            onClicked: root._setControlGroupSolo(true, false)
        }

        PreferenceToggle {
            objectName: "openSpillItem"
            text: qsTr("Open Spill") + phrase.isTranslatable
            subText: qsTr("Soloing a Control Group spills the members") + phrase.isTranslatable
            checked: root._spillOpened && !root._membersSoloed
            onClicked: root._setControlGroupSolo(false, true)
        }

        PreferenceToggle {
            objectName: "soloAndSpillItem"
            text: qsTr("Solo & Spill Members") + phrase.isTranslatable
            subText: qsTr("Soloing a Control Group soloes and spills the members") + phrase.isTranslatable
            checked: root._membersSoloed && root._spillOpened
            onClicked: root._setControlGroupSolo(true, true)
        }
    }
}
