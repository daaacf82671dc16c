import QtQuick 2.15
import QtQml 2.15
import Orvenna.Components 1.0
import Orvenna.Ranges 1.0
import orvenna 1.0

// The gate panel: side-chain filter over its spectrum, threshold over the input level, and the times,
// which give way to the transfer curve while the threshold is being set.
Item {
    id: panel

    property var dynamicsProcessor: null
    property var passbandObject: null
    property var inputMeterModel: null
    property color timingColor: "#C98E32"
    property color thresholdColor: colors.dyn2View
    property bool isStereo: false
    property alias highlightThreshold: thresholdSlider.highlight
    property alias highlightAttack: timing.highlightAttackSlider
    property alias highlightHold: timing.highlightHoldSlider
    property alias highlightRelease: timing.highlightReleaseSlider
    readonly property bool thresholdPressed: thresholdSlider.pressed
    readonly property bool attackPressed: timing.attackPressed
    readonly property bool holdPressed: timing.holdPressed
    readonly property bool releasePressed: timing.releasePressed

    readonly property bool _timeHighlighted: highlightAttack || highlightHold || highlightRelease
    readonly property bool _wantsCurve: (thresholdPressed && !timing.sliderPressed)
                                        || (highlightThreshold && !timing.sliderPressed)
    readonly property bool _wantsTiming: (timing.sliderPressed && !thresholdPressed)
                                         || (!highlightThreshold && _timeHighlighted)
    // The curve stays until a time control asks for the timing graph again, and back.
    property bool curveShown: false

    on_WantsCurveChanged: if (_wantsCurve) curveShown = true
    on_WantsTimingChanged: if (_wantsTiming) curveShown = false

    Item {
        id: filterArea
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 2 * metrics.stripWidth

        Spectrogram {
            anchors.fill: filterSlider
            objectName: "sideChainSpectrogram"
            leftSpectrogram: uiModel.spectrumAnalyzerLeft
            rightSpectrogram: panel.isStereo ? uiModel.spectrumAnalyzerRight : null
            // The levels of the side chain's pass band in the filter's colour.
            midColor: panel.timingColor
            minEnabledFrequency: panel.passbandObject ? panel.passbandObject.highPassFrequency : EqRange.MinFrequency
            maxEnabledFrequency: panel.passbandObject ? panel.passbandObject.lowPassFrequency : EqRange.MaxFrequency
        }

        VerticalLogarithmicDualSlider {
            id: filterSlider
            objectName: "sideChainFilterSlider"
            anchors.fill: parent
            anchors.margins: metrics.marginLarge
            enabled: panel.passbandObject !== null
            minimumValue: EqRange.MinFrequency
            maximumValue: EqRange.MaxFrequency
            labelPosition: Orvenna.Right
            lowGrooveColor: colors.mediumGrey
            midGrooveColor: panel.timingColor
            highGrooveColor: colors.mediumGrey
            onLowValueChanged: {
                const frequency = Math.floor(lowValue)
                if (lowControlPressed && panel.passbandObject && panel.passbandObject.highPassFrequency !== frequency)
                    panel.passbandObject.highPassFrequency = frequency
            }
            onHighValueChanged: {
                const frequency = Math.ceil(highValue)
                if (highControlPressed && panel.passbandObject && panel.passbandObject.lowPassFrequency !== frequency)
                    panel.passbandObject.lowPassFrequency = frequency
            }
        }
        Binding {
            target: filterSlider
            property: "lowValue"
            value: panel.passbandObject ? panel.passbandObject.highPassFrequency : EqRange.MinFrequency
            when: !filterSlider.lowControlPressed
            restoreMode: Binding.RestoreNone
        }
        Binding {
            target: filterSlider
            property: "highValue"
            value: panel.passbandObject ? panel.passbandObject.lowPassFrequency : EqRange.MaxFrequency
            when: !filterSlider.highControlPressed
            restoreMode: Binding.RestoreNone
        }
    }

    Item {
        id: rightArea
        anchors.left: filterArea.right
        anchors.leftMargin: metrics.marginExtraLarge
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Slider {
            id: thresholdSlider
            objectName: "thresholdSlider"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: timingArea.top
            title: qsTr("Threshold") + phrase.isTranslatable
            sliderMinValue: CompressorRange.MinThreshold
            sliderMaxValue: CompressorRange.MaxThreshold
            unit: Unit.Decibel
            grooveBackgroundColor: panel.thresholdColor
            grooveFillColor: colors.background
            grooveCenterOffset: 2 * metrics.marginLarge
            handleComponent: SliderHandleWithTip {
                width: metrics.controlSizeMedium
                height: metrics.controlSizeMedium
                label: thresholdSlider.value
                unit: Unit.Decibel
                glow: thresholdSlider.pressed
            }
            onValueChanged: {
                if (panel.dynamicsProcessor && panel.dynamicsProcessor.threshold !== value)
                    panel.dynamicsProcessor.threshold = value
            }

            Meter {
                id: inputMeter
                anchors.left: parent.left
                anchors.leftMargin: thresholdSlider.grooveEndMarginLow
                anchors.right: parent.right
                anchors.rightMargin: thresholdSlider.grooveEndMarginHigh
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -2 * metrics.marginLarge
                height: metrics.meterThicknessLarge
                model: panel.inputMeterModel
                orientation: MeterOrientation.Horizontal
                backgroundColor: colors.darkButton
                drawPeak: false

                Repeater {
                    model: [-60, -50, -40, -30, -20, -10, 0]

                    Text {
                        required property int modelData
                        x: (modelData - MeterRange.MinDbValue) / (MeterRange.MaxDbValue - MeterRange.MinDbValue)
                           * inputMeter.width - width / 2
                        anchors.bottom: parent.top
                        text: modelData
                        font.pixelSize: metrics.fontSizeSmall
                        color: colors.darkText
                    }
                }
            }

            TimingGraph {
                objectName: "timingGraph"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: parent.height / 2
                graphColor: panel.timingColor
                attackTime: panel.dynamicsProcessor ? panel.dynamicsProcessor.attack : 0
                holdTime: panel.dynamicsProcessor ? panel.dynamicsProcessor.hold : 0
                releaseTime: panel.dynamicsProcessor ? panel.dynamicsProcessor.release : 0
                opacity: panel.curveShown ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: metrics.fastTime } }
            }
        }
        Binding {
            target: thresholdSlider
            property: "value"
            value: panel.dynamicsProcessor ? panel.dynamicsProcessor.threshold : CompressorRange.MinThreshold
            when: !thresholdSlider.pressed
            restoreMode: Binding.RestoreNone
        }

        Item {
            id: timingArea
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 3 * window.rotaryControllableControlHeight

            DynamicsTimingControls {
                id: timing
                objectName: "timingControls"
                anchors.fill: parent
                color: panel.timingColor
                opacity: panel.curveShown ? 0 : 1
                onAttackChanged: {
                    if (panel.dynamicsProcessor && panel.dynamicsProcessor.attack !== attack)
                        panel.dynamicsProcessor.attack = attack
                }
                onHoldChanged: {
                    if (panel.dynamicsProcessor && panel.dynamicsProcessor.hold !== hold)
                        panel.dynamicsProcessor.hold = hold
                }
                onReleaseChanged: {
                    if (panel.dynamicsProcessor && panel.dynamicsProcessor.release !== release)
                        panel.dynamicsProcessor.release = release
                }
                Behavior on opacity { NumberAnimation { duration: metrics.fastTime } }
            }
            Binding {
                target: timing
                property: "attack"
                value: panel.dynamicsProcessor ? panel.dynamicsProcessor.attack : GateRange.MinAttackTime
                when: !timing.attackPressed
                restoreMode: Binding.RestoreNone
            }
            Binding {
                target: timing
                property: "hold"
                value: panel.dynamicsProcessor ? panel.dynamicsProcessor.hold : GateRange.MinHoldTime
                when: !timing.holdPressed
                restoreMode: Binding.RestoreNone
            }
            Binding {
                target: timing
                property: "release"
                value: panel.dynamicsProcessor ? panel.dynamicsProcessor.release : GateRange.MinReleaseTime
                when: !timing.releasePressed
                restoreMode: Binding.RestoreNone
            }

            DynamicsCurve {
                objectName: "gateCurve"
                anchors.centerIn: parent
                width: 320
                height: 320
                color: panel.thresholdColor
                gateThreshold: panel.dynamicsProcessor ? panel.dynamicsProcessor.threshold : minThreshold
                gateRange: panel.dynamicsProcessor ? panel.dynamicsProcessor.range : -90
                visible: opacity > 0
                opacity: panel.curveShown ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: metrics.fastTime } }
            }
        }
    }
}
