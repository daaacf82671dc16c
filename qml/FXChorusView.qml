import QtQuick 2.15
import orvenna 1.0

// The chorus's sliders and rotaries.
FXParameterPanel {
    id: panel

    titleColor: colors.delayView

    FXParameterSlider {
        id: leftModulationRateSlider
        highlight: panel.rotaries.rotary1Touched
        target: panel.effect
        parameter: "leftModulationRate"
        title: qsTr("Modulation Rate") + phrase.isTranslatable
        sliderMinValue: 0.1
        sliderMaxValue: 5
        minValueText: "0.1Hz"
        maxValueText: "5Hz"
        valuePrecision: 1
    }

    FXParameterSlider {
        id: leftModulationDepthSlider
        highlight: panel.rotaries.rotary2Touched
        target: panel.effect
        parameter: "leftModulationDepth"
        title: qsTr("Modulation Depth") + phrase.isTranslatable
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0%"
        maxValueText: "100%"
    }

    FXParameterSlider {
        id: widthSlider
        highlight: panel.rotaries.rotary3Touched
        target: panel.effect
        parameter: "width"
        title: qsTr("Chorus Width") + phrase.isTranslatable
        sliderMinValue: -1
        sliderMaxValue: 1
        minValueText: "Mono"
        maxValueText: "Wide"

        Text {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: metrics.fontSizeSmall
            color: colors.darkText
            text: qsTr("Stereo") + phrase.isTranslatable
        }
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

    rotaries.rotaryIndicator1: Component {
        RotaryIndicator {
            highlightPrimary: leftModulationRateSlider.pressed
            active: panel.rotariesActive
            color: colors.delayMod
            primaryText: qsTr("Mod. Rate") + phrase.isTranslatable
            primaryUnit: Unit.Frequency
            primaryValuePrecision: 1
            primaryValue: panel.effect ? panel.effect.leftModulationRate : 0
            onPrimaryControlChanged: valueChange => panel.step("leftModulationRate", valueChange / 10)
        }
    }

    rotaries.rotaryIndicator2: Component {
        RotaryIndicator {
            highlightPrimary: leftModulationDepthSlider.pressed
            active: panel.rotariesActive
            color: colors.delayMod
            primaryText: qsTr("Mod. Depth") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.leftModulationDepth : 0
            onPrimaryControlChanged: valueChange => panel.step("leftModulationDepth", valueChange / 100)
        }
    }

    rotaries.rotaryIndicator3: Component {
        RotaryIndicator {
            highlightPrimary: widthSlider.pressed
            active: panel.rotariesActive
            color: colors.delayMod
            primaryText: qsTr("Width") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.width : 0
            onPrimaryControlChanged: valueChange => panel.step("width", valueChange / 100)
        }
    }

    rotaries.rotaryIndicator4: Component {
        RotaryIndicator {
            highlightPrimary: dryWetMixSlider.pressed
            active: panel.rotariesActive
            color: colors.delayMod
            primaryText: qsTr("Wet/Dry Mix") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.dryWetMix : 0
            onPrimaryControlChanged: valueChange => panel.step("dryWetMix", valueChange / 100)
        }
    }
}
