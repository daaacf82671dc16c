import QtQuick 2.15
import QtQml 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The two automatic mixers: enable switches, floors, weight resets and conforming a new card.
View {
    id: view

    readonly property bool cardPresent: automixer.automixerDevice !== AutomixerType.None
    readonly property int slotToConform: automixer.wrexaSlotToConform
    readonly property bool rotariesActive: viewStatus === ViewStatus.Active

    // The letter button's colour of a mixer.
    function mixerColor(enabled) {
        if (!enabled)
            return colors.channelDarkBg
        return cardPresent ? colors.automixMenu : colors.lightGrey
    }

    // The texts take the model's values as arguments, so that every card state can be shown.
    function cardWarningText(slot) {
        return slot > 0 ? qsTr("Wrexa-AMM card not active") + phrase.isTranslatable
                                 : qsTr("Wrexa-AMM card not present") + phrase.isTranslatable
    }

    function headingText(device) {
        return device === AutomixerType.Wrexa1
                ? qsTr("Using AMM in Wrexa 1") + phrase.isTranslatable
                : qsTr("Using AMM in Wrexa 2") + phrase.isTranslatable
    }

    function conformDeviceName(slot) {
        return "Wrexa " + slot
    }

    function showWeightsReset(subText) {
        weightsResetIndicator.subText = subText
        weightsResetIndicator.show()
    }

    function _confirm(component, name) {
        resetAction.expanded = false
        viewStack.openView(component, name, {}, false)
    }

    title: "AMM Master"
    titleColor: colors.automixMenu
    viewMode: ViewMode.FullScreen

    topBarActions: [
        Action {
            id: resetAction

            objectName: "resetWeightsAction"
            text: qsTr("Reset weights...") + phrase.isTranslatable
            iconSource: "img/common/flatten"
            onTriggered: expanded = !expanded
            subActions: [
                Action {
                    objectName: "resetAllAction"
                    text: qsTr("Reset all\nweights") + phrase.isTranslatable
                    iconSource: "img/common/flatten"
                    onTriggered: view._confirm(resetAllConfirmation, "ConfirmWeightAllClear")
                },
                Action {
                    objectName: "resetAAction"
                    text: qsTr("Reset AMM\nA weights") + phrase.isTranslatable
                    iconSource: "img/common/flatten"
                    onTriggered: view._confirm(resetAConfirmation, "ConfrimWeightAClear")
                },
                Action {
                    objectName: "resetBAction"
                    text: qsTr("Reset AMM\nB weights") + phrase.isTranslatable
                    iconSource: "img/common/flatten"
                    onTriggered: view._confirm(resetBConfirmation, "ConfirmWeightBClear")
                }
            ]
        }
    ]

    Component {
        id: resetAllConfirmation
        ConfirmDialog {
            title: "Confirm Reset"
            text: "Reset weights of all channels?"
            onOkClicked: {
                automixer.resetAllMixerWeights()
                view.showWeightsReset(qsTr("All weights reset") + phrase.isTranslatable)
            }
        }
    }

    Component {
        id: resetAConfirmation
        ConfirmDialog {
            title: "Confirm Reset"
            text: "Reset weights for all channels in AMM A?"
            onOkClicked: {
                automixer.resetMixerAWeights()
                view.showWeightsReset(qsTr("AMM A weights reset") + phrase.isTranslatable)
            }
        }
    }

    Component {
        id: resetBConfirmation
        ConfirmDialog {
            title: "Confirm Reset"
            text: "Reset weights for all channels in AMM B?"
            onOkClicked: {
                automixer.resetMixerBWeights()
                view.showWeightsReset(qsTr("AMM B weights reset") + phrase.isTranslatable)
            }
        }
    }

    Component {
        id: conformConfirmation
        ConfirmDialog {
            title: qsTr("Confirm conform to AMM") + phrase.isTranslatable
            text: qsTr("Do you really want to conform %1? Any routes associated with the current configuration will be lost.")
                  .arg(view.conformDeviceName(view.slotToConform)) + phrase.isTranslatable
            onOkClicked: automixer.conformAutomixerCard()
        }
    }

    Column {
        id: content

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: rotaries.left
        anchors.margins: metrics.marginLarge
        spacing: metrics.marginLarge

        Row {
            objectName: "cardWarning"
            visible: !view.cardPresent
            spacing: metrics.marginMedium

            Image {
                width: metrics.controlSizeSmall
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: "img/common/warning"
            }

            CommonText {
                objectName: "cardWarningText"
                color: colors.red
                text: view.cardWarningText(view.slotToConform)
            }
        }

        CommonText {
            objectName: "heading"
            visible: view.cardPresent
            font.pixelSize: metrics.fontSizeLarge
            text: view.headingText(automixer.automixerDevice)
        }

        Rectangle {
            objectName: "conformBox"
            visible: view.slotToConform > 0
            width: parent.width
            height: conformColumn.height + 2 * metrics.marginMedium
            color: colors.channelDarkBg
            radius: metrics.radiusSmall

            readonly property string deviceName: view.conformDeviceName(view.slotToConform)

            Column {
                id: conformColumn

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: metrics.marginMedium
                spacing: metrics.marginSmall

                CommonText {
                    font.pixelSize: metrics.fontSizeLarge
                    text: qsTr("AMM device detected") + phrase.isTranslatable
                }
                CommonText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTr("Connected device in Wrexa slot %1 has changed to AMM and requires conform to be activated")
                          .arg(view.slotToConform) + phrase.isTranslatable
                }
                CommonText {
                    objectName: "conformDeviceName"
                    textFormat: Text.PlainText
                    text: view.conformDeviceName(view.slotToConform)
                }
                PressButton {
                    objectName: "conformButton"
                    width: metrics.stripWidth * 2
                    height: metrics.controlSizeMedium
                    color: colors.darkButton
                    onClicked: viewStack.openView(conformConfirmation, "Confirm conform to AMM", {}, false)

                    CommonText {
                        anchors.centerIn: parent
                        text: qsTr("Conform") + phrase.isTranslatable
                    }
                }
            }
        }

        MixerRow {
            objectName: "mixerARow"
            letter: "A"
            enabledMixer: automixer.mixerAEnabled
            floor: automixer.mixerAFloor
            floorTitle: qsTr("AMM A Floor") + phrase.isTranslatable
            highlight: rotaries.rotary3Touched
            onToggled: automixer.mixerAEnabled = !automixer.mixerAEnabled
            onFloorDragged: value => automixer.mixerAFloor = value
        }

        MixerRow {
            objectName: "mixerBRow"
            letter: "B"
            enabledMixer: automixer.mixerBEnabled
            floor: automixer.mixerBFloor
            floorTitle: qsTr("AMM B Floor") + phrase.isTranslatable
            highlight: rotaries.rotary4Touched
            onToggled: automixer.mixerBEnabled = !automixer.mixerBEnabled
            onFloorDragged: value => automixer.mixerBFloor = value
        }
    }

    component MixerRow: Row {
        id: row

        property string letter
        property bool enabledMixer: false
        property real floor: -130
        property string floorTitle
        property bool highlight: false

        signal toggled()
        signal floorDragged(real value)

        spacing: metrics.marginLarge
        height: metrics.stripBlockHeightLarge

        PressButton {
            objectName: "mixerButton" + row.letter
            width: metrics.stripWidth
            height: parent.height
            color: view.mixerColor(row.enabledMixer)
            radius: metrics.radiusSmall
            onClicked: row.toggled()

            CommonText {
                anchors.centerIn: parent
                font.pixelSize: metrics.fontSizeLarge
                font.bold: true
                text: row.letter
            }
        }

        Slider {
            id: floorSlider

            objectName: "floorSlider" + row.letter
            width: metrics.stripWidth * 7
            height: parent.height
            // The value leans towards the middle, clear of the end labels at either end.
            labelCenterOffset: Math.round((0.5 - (value - sliderMinValue) / (sliderMaxValue - sliderMinValue))
                                          * metrics.stripWidth)
            title: row.floorTitle
            sliderMinValue: -130
            sliderMaxValue: -30
            minValueText: "-130"
            maxValueText: "-30"
            unit: Unit.Decibel
            dbValueInfLimit: -135
            valuePrecision: 0
            grooveFillColor: row.enabledMixer ? colors.automixMenu : colors.lightGrey
            highlight: row.highlight
            onValueChanged: {
                if (pressed && value !== row.floor)
                    row.floorDragged(value)
            }

            Binding {
                target: floorSlider
                property: "value"
                value: row.floor
                when: !floorSlider.pressed
                restoreMode: Binding.RestoreNone
            }
        }
    }

    component FloorRotary: RotaryIndicator {
        id: floorRotary

        property string title
        property real floor: -130
        property bool enabledMixer: false

        signal floorRequested(real value)

        active: view.rotariesActive
        color: enabledMixer ? colors.automixMenu : colors.lightGrey
        primaryUnit: Unit.Decibel
        primaryValue: floor
        primaryDbValueInfLimit: -135
        primaryValuePrecision: 0
        primaryText: qsTr("Click to reset") + phrase.isTranslatable
        onPrimaryControlChanged: valueChange => floorRequested(floor + valueChange)
        onRotaryPressed: floorRequested(-130)

        // The title is too long to share a line with the value, so it has a line of its own.
        CommonText {
            objectName: "floorRotaryTitle"
            anchors.right: parent.right
            anchors.rightMargin: metrics.marginLarge + metrics.marginExtraLarge
            anchors.top: parent.top
            anchors.topMargin: metrics.marginLarge * 2
            text: floorRotary.title
        }
    }

    RotaryControlColumn {
        id: rotaries

        objectName: "rotaries"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: metrics.marginTopRotary
        anchors.bottom: parent.bottom

        rotaryIndicator3: Component {
            FloorRotary {
                objectName: "floorRotaryA"
                title: qsTr("AMM A Floor") + phrase.isTranslatable
                floor: automixer.mixerAFloor
                enabledMixer: automixer.mixerAEnabled
                onFloorRequested: value => automixer.mixerAFloor = value
            }
        }

        rotaryIndicator4: Component {
            FloorRotary {
                objectName: "floorRotaryB"
                title: qsTr("AMM B Floor") + phrase.isTranslatable
                floor: automixer.mixerBFloor
                enabledMixer: automixer.mixerBEnabled
                onFloorRequested: value => automixer.mixerBFloor = value
            }
        }
    }

    Indicator {
        id: weightsResetIndicator

        objectName: "weightsResetIndicator"
        seenRight: window.seenRight
        text: qsTr("Weights reset") + phrase.isTranslatable
    }
}
