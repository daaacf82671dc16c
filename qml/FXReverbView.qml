import QtQuick 2.15
import orvenna 1.0
import Orvenna.Ranges 1.0

// The reverb's sliders and rotaries.
FXParameterPanel {
    id: panel

    titleColor: colors.reverbView
    resetRotariesWhenCached: true

    // Fine steps below one unit of change, whole decibels above.
    function turnEarlyReflections(change) {
        step("earlyReflections", Math.abs(change) < 1 ? change / 10 : change)
    }

    FXParameterSlider {
        objectName: "preDelaySlider"
        target: panel.effect
        parameter: "preDelay"
        title: qsTr("Pre-Delay") + phrase.isTranslatable
        sliderMinValue: 0
        sliderMaxValue: 0.5
        minValueText: "0 ms"
        maxValueText: "0.5 s"
        highlight: panel.rotaries.rotary3Touched && !panel.rotaries.rotary3ControllingSecondary
    }
    FXParameterSlider {
        target: panel.effect
        parameter: "damping"
        title: qsTr("Damping") + phrase.isTranslatable
        sliderMinValue: 100
        sliderMaxValue: 20000
        minValueText: "100 Hz"
        maxValueText: "20 kHz"
        highlight: panel.rotaries.rotary3Touched && panel.rotaries.rotary3ControllingSecondary
    }
    FXParameterSlider {
        target: panel.effect
        parameter: "dryWetMix"
        title: qsTr("Wet/Dry Mix") + phrase.isTranslatable
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0 %"
        maxValueText: "100 %"
        highlight: panel.rotaries.rotary4Touched
    }

    rotaries.rotaryIndicator1: Component {
        RotaryIndicator {
            active: panel.rotariesActive
            color: colors.reverbTime
            primaryText: qsTr("Reverb Time") + phrase.isTranslatable
            primaryUnit: Unit.Time
            primaryValue: panel.effect ? panel.effect.decay : 0
            onPrimaryControlChanged: valueChange => panel.step("decay", valueChange / 100)
        }
    }
    rotaries.rotaryIndicator2: Component {
        RotaryIndicator {
            active: panel.rotariesActive
            color: colors.reverbView
            primaryText: qsTr("Early Reflections") + phrase.isTranslatable
            primaryUnit: Unit.Decibel
            primaryDbValueInfLimit: EffectRange.MinEarlyReflections
            primaryValue: panel.effect ? panel.effect.earlyReflections : 0
            onPrimaryControlChanged: valueChange => panel.turnEarlyReflections(valueChange)
        }
    }
    rotaries.rotaryIndicator3: Component {
        RotaryIndicator {
            active: panel.rotariesActive
            color: colors.reverbDelay
            pressTogglesPrimaryAndSecondary: true
            secondaryEnabled: true
            primaryText: qsTr("Pre-Delay") + phrase.isTranslatable
            primaryUnit: Unit.Time
            primaryValue: panel.effect ? panel.effect.preDelay : 0
            secondaryText: qsTr("Damping") + phrase.isTranslatable
            secondaryUnit: Unit.Frequency
            secondaryValue: panel.effect ? panel.effect.damping : 0
            onPrimaryControlChanged: valueChange => panel.step("preDelay", valueChange / 100)
            onSecondaryControlChanged: valueChange => {
                if (panel.effect)
                    panel.effect.damping += panel.effect.damping * 0.05 * valueChange
            }
        }
    }
    rotaries.rotaryIndicator4: Component {
        RotaryIndicator {
            active: panel.rotariesActive
            color: colors.reverbView
            primaryText: qsTr("Wet/Dry Mix") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.dryWetMix * 100 : 0
            onPrimaryControlChanged: valueChange => panel.step("dryWetMix", valueChange / 100)
        }
    }
}
