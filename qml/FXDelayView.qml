import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0
import "javascript/EffectFunctions.js" as EffectFunctions

// The delay's spectrum, units, tap tempo, sliders and rotaries.
FXParameterPanel {
    id: panel

    readonly property var _sessionPreferences: uiModel.session.preferences
    readonly property real _sampleRate: _sessionPreferences ? _sessionPreferences.sampleRate : 48000
    readonly property bool isStudioDelay: frame !== null && frame.effectObject !== null
                                          && frame.effectObject.type === Effect.Delay_StudioDelay

    titleColor: colors.delayView
    resetRotariesWhenCached: true

    function delayText(delay) {
        return EffectFunctions.delayText(delay, effect ? effect.unit : DelayFx.Unit_Ms, _sampleRate)
    }

    function turnDelay(change) {
        if (effect)
            effect.delay = EffectFunctions.turnedDelay(effect.delay, change)
    }

    FXFrequencyPair {
        objectName: "frequencyPair"
        height: parent.height
        frame: panel.frame
        target: panel.effect
        passBandColor: colors.delayView
    }

    Column {
        spacing: metrics.marginLarge
        height: parent.height

        Text {
            text: qsTr("Units") + phrase.isTranslatable
            color: colors.darkText
            font.pixelSize: metrics.fontSizeMedium
        }

        Repeater {
            model: [
                {text: "ms", icon: "img/common/clock", unit: DelayFx.Unit_Ms},
                {text: "BPM", icon: "img/fx/delay", unit: DelayFx.Unit_BPM},
                {text: qsTr("Samples") + phrase.isTranslatable, icon: "img/common/samples", unit: DelayFx.Unit_Samples},
                {text: qsTr("Metres") + phrase.isTranslatable, icon: "img/common/metres", unit: DelayFx.Unit_Metres},
                {text: qsTr("Feet") + phrase.isTranslatable, icon: "img/common/feet", unit: DelayFx.Unit_Feet}
            ]

            IconTextButton {
                objectName: "unitButton" + modelData.unit
                width: metrics.stripWidth
                height: metrics.controlSizeLarge
                iconSource: modelData.icon
                iconText: modelData.text
                orientation: Qt.Horizontal
                // Lit from the effect's unit only: a toggle of its own would replace the binding.
                checked: panel.effect !== null && panel.effect.unit === modelData.unit
                onClicked: {
                    if (panel.effect)
                        panel.effect.unit = modelData.unit
                }
            }
        }

        TapTempoButton {
            objectName: "tapTempoButton"
            effect: panel.effect
        }
    }

    FXLogarithmicParameterSlider {
        id: delaySlider
        target: panel.effect
        parameter: "delay"
        minValue: 0.01
        maxValue: 5
        minValueText: panel.delayText(0.01)
        maxValueText: panel.delayText(5)
        // The handle shows the delay in the chosen unit.
        handleComponent: Item {
            width: metrics.controlSizeMedium
            height: width

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: colors.lightText
            }

            Text {
                objectName: "delayHandleText"
                anchors.right: parent.left
                anchors.rightMargin: metrics.marginSmall
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: metrics.fontSizeLarge
                color: colors.lightText
                text: panel.effect ? panel.delayText(panel.effect.delay) : ""
            }
        }
        highlight: panel.rotaries.rotary1Touched
    }
    FXParameterSlider {
        id: feedbackSlider
        target: panel.effect
        parameter: "feedback"
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0%"
        maxValueText: "100%"
        highlight: panel.rotaries.rotary2Touched
    }
    FXParameterSlider {
        id: modulationRateSlider
        highlight: panel.rotaries.rotary3Touched && !panel.rotaries.rotary3ControllingSecondary
        target: panel.effect
        parameter: "modulationRate"
        title: qsTr("Frequency") + phrase.isTranslatable
        sliderMinValue: 0
        sliderMaxValue: 5
        valuePrecision: 1
        minValueText: "0Hz"
        maxValueText: "5Hz"
        enabled: panel.isStudioDelay
    }
    FXParameterSlider {
        id: modulationDepthSlider
        highlight: panel.rotaries.rotary3Touched && panel.rotaries.rotary3ControllingSecondary
        target: panel.effect
        parameter: "modulationDepth"
        title: qsTr("Depth") + phrase.isTranslatable
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0%"
        maxValueText: "100%"
        enabled: panel.isStudioDelay
    }
    FXParameterSlider {
        id: dryWetMixSlider
        target: panel.effect
        parameter: "dryWetMix"
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0%"
        maxValueText: "100%"
        highlight: panel.rotaries.rotary4Touched
    }

    rotaries.rotaryIndicator1: Component {
        RotaryIndicator {
            highlightPrimary: delaySlider.pressed
            objectName: "delayRotary"
            active: panel.rotariesActive
            color: colors.delayTime
            primaryText: panel.effect && panel.effect.globalTapTempoEnabled ? qsTr("Global tap") + phrase.isTranslatable
                                                                             : qsTr("Delay") + phrase.isTranslatable
            primarySuffixText: panel.effect ? panel.delayText(panel.effect.delay) : ""
            onPrimaryControlChanged: valueChange => panel.turnDelay(valueChange)
        }
    }
    rotaries.rotaryIndicator2: Component {
        RotaryIndicator {
            highlightPrimary: feedbackSlider.pressed
            active: panel.rotariesActive
            color: colors.delayView
            primaryText: qsTr("Feedback") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.feedback : 0
            onPrimaryControlChanged: valueChange => panel.step("feedback", valueChange / 100)
        }
    }
    rotaries.rotaryIndicator3: Component {
        RotaryIndicator {
            highlightSecondary: modulationDepthSlider.pressed
            highlightPrimary: modulationRateSlider.pressed
            active: panel.rotariesActive && panel.isStudioDelay
            color: colors.delayView
            pressTogglesPrimaryAndSecondary: true
            secondaryEnabled: true
            primaryText: qsTr("Mod. frequency") + phrase.isTranslatable
            primaryUnit: Unit.Frequency
            primaryValuePrecision: 1
            primaryValue: panel.effect ? panel.effect.modulationRate : 0
            secondaryText: qsTr("Mod. depth") + phrase.isTranslatable
            secondaryUnit: Unit.Percent
            secondaryValue: panel.effect ? panel.effect.modulationDepth : 0
            onPrimaryControlChanged: valueChange => panel.step("modulationRate", valueChange / 10)
            onSecondaryControlChanged: valueChange => panel.step("modulationDepth", valueChange / 100)
        }
    }
    rotaries.rotaryIndicator4: Component {
        RotaryIndicator {
            highlightPrimary: dryWetMixSlider.pressed
            active: panel.rotariesActive
            color: colors.delayView
            primaryText: qsTr("Wet/Dry Mix") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.dryWetMix : 0
            onPrimaryControlChanged: valueChange => panel.step("dryWetMix", valueChange / 100)
        }
    }
}
