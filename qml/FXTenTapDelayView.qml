import QtQuick 2.15
import orvenna 1.0
import "javascript/EffectFunctions.js" as EffectFunctions

// The ten-tap delay's spectrum, sliders and rotaries.
FXParameterPanel {
    id: panel

    titleColor: colors.delayView

    property real _echoChange: 0

    function turnDelay(change) {
        if (effect)
            effect.delay = EffectFunctions.turnedDelay(effect.delay, change)
    }

    // One echo more or less per ten units of change in one direction.
    function turnEchoes(change) {
        _echoChange += change * 0.1
        if (Math.abs(_echoChange) < 1 - 1e-9 || !effect)
            return
        effect.echoes = effect.echoes + (_echoChange > 0 ? 1 : -1)
        _echoChange = 0
    }

    FXFrequencyPair {
        objectName: "frequencyPair"
        height: parent.height
        frame: panel.frame
        target: panel.effect
        passBandColor: colors.delayView
        crossFeedsUnroutedSides: false
    }

    FXLogarithmicParameterSlider {
        id: delaySlider
        highlight: panel.rotaries.rotary1Touched
        target: panel.effect
        parameter: "delay"
        title: qsTr("Delay") + phrase.isTranslatable
        minValue: 0.001
        maxValue: 1
        minValueText: "1ms"
        maxValueText: "1s"
    }

    FXParameterSlider {
        id: echoesSlider
        highlight: panel.rotaries.rotary2Touched
        target: panel.effect
        parameter: "echoes"
        title: qsTr("Echoes") + phrase.isTranslatable
        sliderMinValue: 1
        sliderMaxValue: 10
        minValueText: "1"
        maxValueText: "10"
        valuePrecision: 0
        wholeNumbers: true
    }

    FXParameterSlider {
        id: rampSlider
        highlight: panel.rotaries.rotary3Touched && !panel.rotaries.rotary3ControllingSecondary
        target: panel.effect
        parameter: "ramp"
        title: qsTr("Ramp") + phrase.isTranslatable
        sliderMinValue: -20
        sliderMaxValue: 20
        valuePrecision: 1
        minValueText: ""
        maxValueText: ""

        component RampPicture: Image {
            anchors.right: parent.right
            width: metrics.controlSizeMedium
            height: width
            fillMode: Image.PreserveAspectFit
        }

        RampPicture {
            anchors.top: parent.top
            source: "img/fx/ramp_up"
        }
        RampPicture {
            anchors.verticalCenter: parent.verticalCenter
            source: "img/fx/blocks"
        }
        RampPicture {
            anchors.bottom: parent.bottom
            source: "img/fx/ramp_up"
            mirror: true
        }
    }

    FXParameterSlider {
        id: spreadSlider
        highlight: panel.rotaries.rotary3Touched && panel.rotaries.rotary3ControllingSecondary
        target: panel.effect
        parameter: "spread"
        title: qsTr("Ping Pong") + phrase.isTranslatable
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "Mono"
        maxValueText: "Stereo"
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

    rotaries.rotaryIndicator1: Component {
        RotaryIndicator {
            highlightPrimary: delaySlider.pressed
            active: panel.rotariesActive
            color: colors.delayTime
            primaryText: panel.effect && panel.effect.globalTapTempoEnabled ? qsTr("Global tap") + phrase.isTranslatable
                                                                             : qsTr("Delay") + phrase.isTranslatable
            primaryUnit: Unit.Time
            primaryValue: panel.effect ? panel.effect.delay : 0
            onPrimaryControlChanged: valueChange => panel.turnDelay(valueChange)
        }
    }

    rotaries.rotaryIndicator2: Component {
        RotaryIndicator {
            highlightPrimary: echoesSlider.pressed
            active: panel.rotariesActive
            color: colors.delayView
            primaryText: qsTr("Echoes") + phrase.isTranslatable
            primaryUnit: Unit.None
            primaryValue: panel.effect ? panel.effect.echoes : 0
            onPrimaryControlChanged: valueChange => panel.turnEchoes(valueChange)
        }
    }

    rotaries.rotaryIndicator3: Component {
        RotaryIndicator {
            highlightSecondary: spreadSlider.pressed
            highlightPrimary: rampSlider.pressed
            active: panel.rotariesActive
            color: colors.delayMod
            pressTogglesPrimaryAndSecondary: true
            secondaryEnabled: true
            primaryText: qsTr("Ramp") + phrase.isTranslatable
            primaryUnit: Unit.Decibel
            primaryValuePrecision: 1
            primaryValue: panel.effect ? panel.effect.ramp : 0
            secondaryText: qsTr("Ping Pong") + phrase.isTranslatable
            secondaryUnit: Unit.Percent
            secondaryValue: panel.effect ? panel.effect.spread : 0
            onPrimaryControlChanged: valueChange => panel.step("ramp", valueChange / 2)
            onSecondaryControlChanged: valueChange => panel.step("spread", valueChange / 100)
        }
    }
}
