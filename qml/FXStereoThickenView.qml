import QtQuick 2.15
import orvenna 1.0

// The stereo thicken's mix.
FXParameterPanel {
    id: panel

    titleColor: colors.delayView

    FXParameterSlider {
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
            active: panel.rotariesActive
            color: colors.delayView
            primaryText: qsTr("Wet/Dry Mix") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.dryWetMix * 100 : 0
            onPrimaryControlChanged: valueChange => panel.step("dryWetMix", valueChange / 100)
        }
    }
}
