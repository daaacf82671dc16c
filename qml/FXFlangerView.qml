import QtQuick 2.15
import orvenna 1.0

// The flanger's sliders and rotaries.
FXParameterPanel {
    id: panel

    titleColor: colors.delayView

    // 5 % per unit of change.
    function scaleBy(parameter, change) {
        if (effect)
            effect[parameter] = effect[parameter] + effect[parameter] * 0.05 * change
    }

    FXLogarithmicParameterSlider {
        id: delaySlider
        highlight: panel.rotaries.rotary1Touched
        target: panel.effect
        parameter: "delay"
        title: qsTr("Delay") + phrase.isTranslatable
        minValue: 0.0001
        maxValue: 0.020
        minValueText: "0.10ms"
        maxValueText: "20ms"
    }

    FXParameterSlider {
        id: feedbackSlider
        highlight: panel.rotaries.rotary2Touched
        target: panel.effect
        parameter: "feedback"
        title: qsTr("Feedback") + phrase.isTranslatable
        sliderMinValue: -1
        sliderMaxValue: 1
        minValueText: "-100%"
        maxValueText: "100%"
    }

    FXParameterSlider {
        id: modulationDepthSlider
        highlight: panel.rotaries.rotary3Touched && !panel.rotaries.rotary3ControllingSecondary
        target: panel.effect
        parameter: "modulationDepth"
        title: qsTr("Depth") + phrase.isTranslatable
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0%"
        maxValueText: "100%"
    }

    FXParameterSlider {
        id: modulationRateSlider
        highlight: panel.rotaries.rotary3Touched && panel.rotaries.rotary3ControllingSecondary
        target: panel.effect
        parameter: "modulationRate"
        title: qsTr("Frequency") + phrase.isTranslatable
        sliderMinValue: 0.01
        sliderMaxValue: 7
        minValueText: "0.01Hz"
        maxValueText: "7Hz"
        valuePrecision: 2
    }

    FXParameterSlider {
        id: dryWetMixSlider
        highlight: panel.rotaries.rotary4Touched
        target: panel.effect
        parameter: "dryWetMix"
        title: qsTr("Dry/Wet Mix") + phrase.isTranslatable
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "Dry"
        maxValueText: "Wet"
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

    rotaries.rotaryIndicator1: Component {
        RotaryIndicator {
            highlightPrimary: delaySlider.pressed
            active: panel.rotariesActive
            color: colors.delayTime
            primaryText: qsTr("Delay") + phrase.isTranslatable
            primaryUnit: Unit.Time
            primaryValue: panel.effect ? panel.effect.delay : 0
            onPrimaryControlChanged: valueChange => panel.scaleBy("delay", valueChange)
        }
    }

    rotaries.rotaryIndicator3: Component {
        RotaryIndicator {
            highlightSecondary: modulationRateSlider.pressed
            highlightPrimary: modulationDepthSlider.pressed
            active: panel.rotariesActive
            color: colors.delayMod
            pressTogglesPrimaryAndSecondary: true
            secondaryEnabled: true
            primaryText: qsTr("Mod. Depth") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.modulationDepth : 0
            secondaryText: qsTr("Mod. Rate") + phrase.isTranslatable
            secondaryUnit: Unit.Frequency
            secondaryValuePrecision: 2
            secondaryValue: panel.effect ? panel.effect.modulationRate : 0
            onPrimaryControlChanged: valueChange => panel.step("modulationDepth", valueChange / 100)
            onSecondaryControlChanged: valueChange => panel.step("modulationRate", valueChange / 50)
        }
    }
}
