import QtQuick 2.15
import Tervane.Components 2.0
import orvenna 1.0

// The session preferences: the sub-menus, the master fader channel, two switches and the brightness rotaries.
View {
    id: root

    readonly property var preferences: uiModel.session.preferences
    readonly property var _masterFaderChannel: preferences.masterFaderChannel
    readonly property bool _rotariesActive: viewStatus === ViewStatus.Active && viewStack.currentItem === root
    readonly property real _tileWidth: metrics.stripWidth * 4 - 2 * metrics.marginLarge

    function _openMasterFaderPicker() {
        masterFaderPicker.target = window.openChannelPicker(_masterFaderChannel ? [_masterFaderChannel] : [], [], [],
                                                            null, false, 1)
    }

    function _assignMasterFader(channels) {
        if (channels.length === 1)
            preferences.masterFaderChannel = channels[0]
    }

    title: qsTr("Session Preferences") + phrase.isTranslatable
    titleColor: colors.prefsMenu

    Connections {
        id: masterFaderPicker
        target: null
        function onSelectionDone(channels) { root._assignMasterFader(channels) }
    }

    Grid {
        id: upperGrid
        anchors.left: parent.left
        anchors.leftMargin: metrics.stripWidth
        anchors.top: parent.top
        anchors.topMargin: metrics.stripWidth / 2
        columns: 2
        columnSpacing: metrics.marginLarge * 2
        rowSpacing: metrics.marginLarge

        MenuItem {
            objectName: "meterPreferencesItem"
            width: root._tileWidth
            text: qsTr("Meter Preferences") + phrase.isTranslatable
            subText: qsTr("Attack, Release, Peak Hold") + phrase.isTranslatable
            icon: "img/common/meterbackground-arrow"
            iconColor: colors.matrixMenu
            onClicked: window.openMeterPreferences()
        }

        MenuItem {
            objectName: "masterFaderItem"
            width: root._tileWidth
            text: (root._masterFaderChannel ? qsTr("Re-assign master fader")
                                            : qsTr("Assign master fader")) + phrase.isTranslatable
            subText: root._masterFaderChannel
                     ? qsTr("Currently assigned to: %1").arg(root._masterFaderChannel.name) + phrase.isTranslatable
                     : qsTr("Currently unassigned") + phrase.isTranslatable
            icon: "img/common/pot"
            iconColor: root._masterFaderChannel ? colors.channelColor(root._masterFaderChannel.type) : colors.lightGrey
            onClicked: root._openMasterFaderPicker()
        }

        MenuItem {
            objectName: "soloPreferencesItem"
            width: root._tileWidth
            text: qsTr("Solo preferences") + phrase.isTranslatable
            icon: "img/indicators/solobutton"
            iconColor: colors.soloChannel
            onClicked: viewStack.openView("qrc:/SoloPreferencesMenu.qml", text, {})
        }

        MenuItem {
            objectName: "uiPreferencesItem"
            width: root._tileWidth
            text: qsTr("UI preferences") + phrase.isTranslatable
            icon: "img/mainmenu/preferences"
            iconColor: colors.worksurfaceMenu
            onClicked: viewStack.openView("qrc:/UiPreferences.qml", text, {})
        }

        MenuItem {
            objectName: "gpiPreferencesItem"
            width: root._tileWidth
            text: qsTr("GPI preferences") + phrase.isTranslatable
            icon: "img/gpio/gpo_on"
            iconColor: colors.gpioMenu
            onClicked: viewStack.openView("qrc:/GpiPreferencesMenu.qml", text, {})
        }

        MenuItem {
            objectName: "worksurfacePreferencesItem"
            width: root._tileWidth
            text: qsTr("Worksurface preferences") + phrase.isTranslatable
            icon: "img/mainmenu/settings"
            iconColor: colors.worksurfaceMenu
            onClicked: viewStack.openView("qrc:/WorksurfacePreferences.qml", text, {})
        }
    }

    Item {
        anchors.left: upperGrid.left
        anchors.right: rotaries.left
        anchors.top: upperGrid.bottom
        anchors.bottom: parent.bottom

        Grid {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            columns: 2
            columnSpacing: metrics.marginLarge * 2

            PreferenceToggle {
                objectName: "globalTapTempoItem"
                text: qsTr("Global tap tempo") + phrase.isTranslatable
                subText: qsTr("6th Master Rotary controls global tap tempo") + phrase.isTranslatable
                target: uiModel.session.globalTapTempoControl
                preference: "enabled"
            }

            PreferenceToggle {
                objectName: "automaticRackUpdateItem"
                text: qsTr("Automatic rack update") + phrase.isTranslatable
                subText: qsTr("Update Tarnak racks automatically on discovery") + phrase.isTranslatable
                target: settings
                preference: "automaticTarnakRackUpdate"
            }
        }
    }

    RotaryControlColumn {
        id: rotaries
        objectName: "rotaries"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: metrics.marginTopRotary
        anchors.bottom: parent.bottom

        rotaryIndicator1: Component {
            BrightnessIndicator {
                primaryText: qsTr("Screen Backlight") + phrase.isTranslatable
                preference: "screenBrightness"
            }
        }
        rotaryIndicator2: Component {
            BrightnessIndicator {
                primaryText: qsTr("Surface LEDs") + phrase.isTranslatable
                preference: "surfaceBrightness"
            }
        }
        rotaryIndicator3: Component {
            BrightnessIndicator {
                primaryText: qsTr("Light Bar") + phrase.isTranslatable
                preference: "overBridgeBrightness"
            }
        }
    }

    // Shows a brightness 0 .. 255 as a percentage and adds each step to it; the preferences clamp.
    component BrightnessIndicator: RotaryIndicator {
        property string preference
        readonly property int brightness: root.preferences[preference]

        active: root._rotariesActive
        color: Qt.rgba(1, 1, 1, brightness / 255)
        primaryUnit: Unit.Percent
        primaryValue: brightness / 255
        primaryValuePrecision: 0
        onPrimaryControlChanged: valueChange => root.preferences[preference] = brightness + valueChange
    }
}
