import QtQuick 2.15
import QtQml 2.15
import Orvenna.Components 1.0

// An effect's input spectrum with a dual frequency slider over it. While a handle is pressed it writes
// its parameter: rounded outwards to whole hertz when `rounded`, else as it is.
Item {
    id: pair

    property var frame: null
    property var target: null
    property string lowParameter: "highPassFrequency"
    property string highParameter: "lowPassFrequency"
    property bool rounded: true
    // Reverb, delay, enhancer: a side whose input is not routed shows the other side's analyser.
    property bool crossFeedsUnroutedSides: true
    property alias minimumFrequency: slider.minimumValue
    property alias maximumFrequency: slider.maximumValue
    property color passBandColor: colors.lightText
    property alias spectrogram: spectrogram
    property alias slider: slider

    readonly property real lowFrequency: target ? target[lowParameter] : minimumFrequency
    readonly property real highFrequency: target ? target[highParameter] : maximumFrequency
    readonly property bool lowPressed: slider.lowControlPressed
    readonly property bool highPressed: slider.highControlPressed
    // The handles' centres in the pair's coordinates.
    readonly property real lowHandleY: slider.y + slider.lowHandlePosition
    readonly property real highHandleY: slider.y + slider.highHandlePosition

    readonly property var _receiver: frame && frame.effectObject ? frame.effectObject.audioReceiver : null
    readonly property bool _leftRouted: _receiver !== null && _receiver.leftSocket.isRouted
    readonly property bool _rightRouted: _receiver !== null && _receiver.rightSocket.isRouted
    readonly property bool _stereo: frame !== null && frame.isStereo === true
    // The analysers the two halves of the spectrum show.
    readonly property var leftAnalyser: crossFeedsUnroutedSides && !_leftRouted ? uiModel.spectrumAnalyzerRight
                                                                                : uiModel.spectrumAnalyzerLeft
    readonly property var rightAnalyser: {
        if (crossFeedsUnroutedSides)
            return _rightRouted ? uiModel.spectrumAnalyzerRight : uiModel.spectrumAnalyzerLeft
        return _stereo ? uiModel.spectrumAnalyzerRight : null
    }

    width: 2 * metrics.stripWidth

    function _write(parameter, value) {
        if (target && target[parameter] !== value)
            target[parameter] = value
    }

    Spectrogram {
        id: spectrogram
        objectName: "spectrogram"
        anchors.fill: slider
        leftSpectrogram: pair.leftAnalyser
        rightSpectrogram: pair.rightAnalyser
        // The levels of the pass band in its colour.
        midColor: pair.passBandColor
        minEnabledFrequency: pair.lowFrequency
        maxEnabledFrequency: pair.highFrequency
    }

    VerticalLogarithmicDualSlider {
        id: slider
        objectName: "frequencySlider"
        anchors.fill: parent
        enabled: pair.target !== null
        minimumValue: 20
        maximumValue: 20000
        backgroundColor: "transparent"
        lowGrooveColor: colors.controlBg
        midGrooveColor: pair.passBandColor
        highGrooveColor: colors.controlBg
        onLowValueChanged: {
            if (lowControlPressed)
                pair._write(pair.lowParameter, pair.rounded ? Math.floor(lowValue) : lowValue)
        }
        onHighValueChanged: {
            if (highControlPressed)
                pair._write(pair.highParameter, pair.rounded ? Math.ceil(highValue) : highValue)
        }
    }
    Binding {
        target: slider
        property: "lowValue"
        value: pair.lowFrequency
        when: !slider.lowControlPressed
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: slider
        property: "highValue"
        value: pair.highFrequency
        when: !slider.highControlPressed
        restoreMode: Binding.RestoreNone
    }
}
