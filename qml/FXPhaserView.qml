import QtQuick 2.15
import orvenna 1.0

// The phaser's sliders and rotaries.
FXParameterPanel {
    id: panel

    titleColor: colors.delayView

    FXParameterSlider {
        id: offsetSlider
        highlight: panel.rotaries.rotary1Touched
        target: panel.effect
        parameter: "offset"
        title: qsTr("Centre") + phrase.isTranslatable
        sliderMinValue: 0.01
        sliderMaxValue: 1
        minValueText: "1%"
        maxValueText: "100%"
    }

    FXParameterSlider {
        id: modulationRateSlider
        highlight: panel.rotaries.rotary2Touched
        target: panel.effect
        parameter: "modulationRate"
        title: qsTr("Rate") + phrase.isTranslatable
        sliderMinValue: 0.05
        sliderMaxValue: 10
        minValueText: "0.05Hz"
        maxValueText: "10Hz"
        valuePrecision: 2
    }

    FXParameterSlider {
        id: feedbackSlider
        highlight: panel.rotaries.rotary3Touched && panel.rotaries.rotary3ControllingSecondary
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
        id: dryWetMixSlider
        highlight: panel.rotaries.rotary4Touched && !panel.rotaries.rotary4ControllingSecondary
        target: panel.effect
        parameter: "dryWetMix"
        title: ""
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0%"
        maxValueText: "100%"
    }

    rotaries.rotaryIndicator1: Component {
        RotaryIndicator {
            highlightPrimary: offsetSlider.pressed
            active: panel.rotariesActive
            color: colors.delayView
            primaryText: qsTr("Centre") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.offset : 0
            onPrimaryControlChanged: valueChange => panel.step("offset", valueChange / 100)
        }
    }

    rotaries.rotaryIndicator2: Component {
        RotaryIndicator {
            highlightPrimary: modulationRateSlider.pressed
            active: panel.rotariesActive
            color: colors.delayMod
            primaryText: qsTr("Mod. Rate") + phrase.isTranslatable
            primaryUnit: Unit.Frequency
            primaryValue: panel.effect ? panel.effect.modulationRate : 0
            onPrimaryControlChanged: valueChange => panel.step("modulationRate", valueChange / 50)
        }
    }

    rotaries.rotaryIndicator3: Component {
        RotaryIndicator {
            highlightSecondary: feedbackSlider.pressed
            highlightPrimary: modulationDepthSlider.pressed
            active: panel.rotariesActive
            color: colors.delayMod
            pressTogglesPrimaryAndSecondary: true
            secondaryEnabled: true
            primaryText: qsTr("Mod. Depth") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.modulationDepth : 0
            secondaryText: qsTr("Feedback") + phrase.isTranslatable
            secondaryUnit: Unit.Percent
            secondaryValue: panel.effect ? panel.effect.feedback : 0
            onPrimaryControlChanged: valueChange => panel.step("modulationDepth", valueChange / 100)
            onSecondaryControlChanged: valueChange => panel.step("feedback", valueChange / 100)
        }
    }

    rotaries.rotaryIndicator4: Component {
        RotaryIndicator {
            highlightPrimary: dryWetMixSlider.pressed
            active: panel.rotariesActive
            color: colors.delayView
            pressTogglesPrimaryAndSecondary: true
            secondaryEnabled: true
            primaryText: qsTr("Wet/Dry Mix") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.dryWetMix : 0
            secondaryText: qsTr("Stages") + phrase.isTranslatable
            secondaryUnit: Unit.None
            secondaryValue: panel.effect ? panel.effect.stages : 0
            onPrimaryControlChanged: valueChange => panel.step("dryWetMix", valueChange / 100)
            onSecondaryControlChanged: valueChange => panel.step("stages", valueChange)
        }
    }
}
