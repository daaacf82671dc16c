import QtQuick 2.15
import orvenna 1.0
import Orvenna.Components 1.0

// The input level with its threshold over the gain reduction growing from the right.
Column {
    property alias inputMeterModel: levelMeter.model
    property alias gainReductionModel: reduction.model
    property alias threshold: levelMeter.threshold
    property alias thresholdColor: levelMeter.thresholdColor
    property alias thresholdIndicatorSource: levelMeter.thresholdIndicatorSource

    spacing: 2

    CompressorMeter {
        id: levelMeter
        width: parent.width
        height: metrics.meterThicknessLarge
        showThreshold: true
        peakSize: 3
    }

    GainReductionMeter {
        id: reduction
        width: parent.width
        height: metrics.meterThicknessLarge
        orientation: MeterOrientation.InvertedHorizontal
        drawPeak: false
    }
}
