import QtQuick 2.15
import orvenna 1.0

// The stereo thicken's spectrum and mix.
FXParameterPanel {
    id: panel

    titleColor: colors.delayView

    FXFrequencyPair {
        objectName: "frequencyPair"
        height: parent.height
        frame: panel.frame
        target: panel.effect
        passBandColor: colors.delayView
        crossFeedsUnroutedSides: false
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
