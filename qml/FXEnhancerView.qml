import QtQuick 2.15
import orvenna 1.0

// The enhancer's sliders and rotaries.
FXParameterPanel {
    id: panel

    titleColor: colors.enhancerView

    // 5 % per unit of change.
    function scaleBy(parameter, change) {
        if (effect)
            effect[parameter] = effect[parameter] + effect[parameter] * 0.05 * change
    }

    function _clearListening() {
        if (!effect)
            return
        effect.highListenEnabled = false
        effect.midListenEnabled = false
        effect.lowListenEnabled = false
    }

    onEffectChanged: _clearListening()
    onVisibleChanged: {
        if (!visible)
            _clearListening()
    }
    Component.onDestruction: _clearListening()
    resetRotariesWhenCached: true

    FXParameterSlider {
        target: panel.effect
        parameter: "highDrive"
        title: ""
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0 %"
        maxValueText: "100 %"
    }

    FXParameterSlider {
        target: panel.effect
        parameter: "highBoost"
        title: ""
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0%"
        maxValueText: "100%"
    }

    FXParameterSlider {
        target: panel.effect
        parameter: "midDrive"
        title: ""
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0%"
        maxValueText: "100%"
    }

    FXParameterSlider {
        target: panel.effect
        parameter: "lowDrive"
        title: qsTr("Thud Amount") + phrase.isTranslatable
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0 %"
        maxValueText: "100 %"
    }

    FXParameterSlider {
        target: panel.effect
        parameter: "lowFrequency"
        title: qsTr("Thud Frequency") + phrase.isTranslatable
        sliderMinValue: 30
        sliderMaxValue: 200
        minValueText: "30 Hz"
        maxValueText: "200 Hz"
    }

    rotaries.rotaryIndicator1: Component {
        RotaryIndicator {
            active: panel.rotariesActive
            color: colors.enhancerHigh
            primaryText: qsTr("Drive") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.highDrive * 100 : 0
            onPrimaryControlChanged: valueChange => panel.step("highDrive", valueChange / 100)
        }
    }

    rotaries.rotaryIndicator2: Component {
        RotaryIndicator {
            active: panel.rotariesActive
            color: colors.enhancerHigh
            primaryText: qsTr("Boost") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.highBoost * 100 : 0
            onPrimaryControlChanged: valueChange => panel.step("highBoost", valueChange / 100)
        }
    }

    rotaries.rotaryIndicator3: Component {
        RotaryIndicator {
            active: panel.rotariesActive
            color: colors.enhancerMid
            primaryText: qsTr("Crunch") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.midDrive * 100 : 0
            onPrimaryControlChanged: valueChange => panel.step("midDrive", valueChange / 100)
        }
    }

    rotaries.rotaryIndicator4: Component {
        RotaryIndicator {
            active: panel.rotariesActive
            color: colors.enhancerLow
            pressTogglesPrimaryAndSecondary: true
            secondaryEnabled: true
            primaryText: qsTr("Thud") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.lowDrive * 100 : 0
            secondaryText: qsTr("Frequency") + phrase.isTranslatable
            secondaryUnit: Unit.Frequency
            secondaryValue: panel.effect ? panel.effect.lowFrequency : 0
            onPrimaryControlChanged: valueChange => panel.step("lowDrive", valueChange / 100)
            onSecondaryControlChanged: valueChange => panel.scaleBy("lowFrequency", valueChange)
        }
    }
}
