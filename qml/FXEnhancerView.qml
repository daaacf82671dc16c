import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The enhancer's three-band spectrum, listen switches, sliders and rotaries.
FXParameterPanel {
    id: panel

    readonly property bool highListening: effect !== null && effect.highListenEnabled !== 0
    readonly property bool midListening: effect !== null && effect.midListenEnabled !== 0
    readonly property bool lowListening: effect !== null && effect.lowListenEnabled !== 0
    readonly property bool highRangeActive: rotaries.rotary1Touched || rotaries.rotary2Touched
                                            || highDriveSlider.pressed || highBoostSlider.pressed || highListening
    readonly property bool midRangeActive: rotaries.rotary3Touched || crunchSlider.pressed || midListening
    readonly property bool lowRangeActive: rotaries.rotary4Touched || thudAmountSlider.pressed
                                           || thudFrequencySlider.pressed || lowListening

    titleColor: colors.enhancerView

    // 5 % per unit of change.
    function scaleBy(parameter, change) {
        if (effect)
            effect[parameter] = effect[parameter] + effect[parameter] * 0.05 * change
    }

    // One band listened to at a time: switching one on switches the others off.
    function toggleListening(flag) {
        if (!effect)
            return
        const on = effect[flag] === 0
        for (const other of ["highListenEnabled", "midListenEnabled", "lowListenEnabled"]) {
            if (other !== flag && on)
                effect[other] = false
        }
        effect[flag] = on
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
    Connections {
        target: panel.frame
        function onViewStatusChanged() {
            if (panel.frame.viewStatus === ViewStatus.Hidden || panel.frame.viewStatus === ViewStatus.Cached)
                panel._clearListening()
        }
    }
    resetRotariesWhenCached: true

    FXFrequencyPair {
        id: frequencyPair
        objectName: "frequencyPair"
        height: parent.height
        frame: panel.frame
        target: panel.effect
        lowParameter: "midFrequency"
        highParameter: "crossFrequency"
        rounded: false
        minimumFrequency: 15
        slider.lowGrooveColor: colors.enhancerLow
        passBandColor: colors.enhancerMid
        slider.highGrooveColor: colors.enhancerHigh
        spectrogram.ignoreEnabledFrequencies: true
        spectrogram.highColor: colors.enhancerHigh
        spectrogram.midColor: colors.enhancerMid
        spectrogram.lowColor: colors.enhancerLow
        spectrogram.highRangeActive: panel.highRangeActive
        spectrogram.midRangeActive: panel.midRangeActive
        spectrogram.lowRangeActive: panel.lowRangeActive
    }

    Column {
        spacing: metrics.marginLarge
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: [
                {flag: "highListenEnabled", color: colors.enhancerHigh},
                {flag: "midListenEnabled", color: colors.enhancerMid},
                {flag: "lowListenEnabled", color: colors.enhancerLow}
            ]

            IconTextButton {
                objectName: "listenButton_" + modelData.flag
                width: metrics.stripWidth
                height: metrics.controlSizeExtraLarge
                iconSource: "img/common/headphones"
                iconText: qsTr("Listen") + phrase.isTranslatable
                highlightColor: modelData.color
                checked: panel.effect !== null && panel.effect[modelData.flag] !== 0
                onClicked: panel.toggleListening(modelData.flag)
            }
        }
    }

    FXParameterSlider {
        id: highDriveSlider
        target: panel.effect
        parameter: "highDrive"
        highlight: panel.rotaries.rotary1Touched
        title: ""
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0 %"
        maxValueText: "100 %"
    }

    FXParameterSlider {
        id: highBoostSlider
        target: panel.effect
        parameter: "highBoost"
        highlight: panel.rotaries.rotary2Touched
        title: ""
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0%"
        maxValueText: "100%"
    }

    FXParameterSlider {
        id: crunchSlider
        target: panel.effect
        parameter: "midDrive"
        highlight: panel.rotaries.rotary3Touched
        title: ""
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0%"
        maxValueText: "100%"
    }

    FXParameterSlider {
        id: thudAmountSlider
        target: panel.effect
        parameter: "lowDrive"
        highlight: panel.rotaries.rotary4Touched && !panel.rotaries.rotary4ControllingSecondary
        title: qsTr("Thud Amount") + phrase.isTranslatable
        sliderMinValue: 0
        sliderMaxValue: 1
        minValueText: "0 %"
        maxValueText: "100 %"
    }

    FXParameterSlider {
        id: thudFrequencySlider
        target: panel.effect
        parameter: "lowFrequency"
        highlight: panel.rotaries.rotary4Touched && panel.rotaries.rotary4ControllingSecondary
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
            primaryValue: panel.effect ? panel.effect.highDrive : 0
            highlightPrimary: highDriveSlider.pressed
            onPrimaryControlChanged: valueChange => panel.step("highDrive", valueChange / 100)
        }
    }

    rotaries.rotaryIndicator2: Component {
        RotaryIndicator {
            active: panel.rotariesActive
            color: colors.enhancerHigh
            primaryText: qsTr("Boost") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.highBoost : 0
            highlightPrimary: highBoostSlider.pressed
            onPrimaryControlChanged: valueChange => panel.step("highBoost", valueChange / 100)
        }
    }

    rotaries.rotaryIndicator3: Component {
        RotaryIndicator {
            active: panel.rotariesActive
            color: colors.enhancerMid
            primaryText: qsTr("Crunch") + phrase.isTranslatable
            primaryUnit: Unit.Percent
            primaryValue: panel.effect ? panel.effect.midDrive : 0
            highlightPrimary: crunchSlider.pressed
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
            primaryValue: panel.effect ? panel.effect.lowDrive : 0
            secondaryText: qsTr("Frequency") + phrase.isTranslatable
            secondaryUnit: Unit.Frequency
            secondaryValue: panel.effect ? panel.effect.lowFrequency : 0
            highlightPrimary: thudAmountSlider.pressed
            highlightSecondary: thudFrequencySlider.pressed
            onPrimaryControlChanged: valueChange => panel.step("lowDrive", valueChange / 100)
            onSecondaryControlChanged: valueChange => panel.scaleBy("lowFrequency", valueChange)
        }
    }
}
