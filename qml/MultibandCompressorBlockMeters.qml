import QtQuick 2.15
import orvenna 1.0
import Orvenna.Components 1.0
import Orvenna.Ranges 1.0

// The input level with one threshold marker per band over the high, mid and low gain reductions.
Column {
    id: multiband

    property alias inputMeterModel: levelMeter.model
    property var gainReductionModels: [null, null, null]
    property var multibandThresholds: [MeterRange.MinDbValue, MeterRange.MinDbValue, MeterRange.MinDbValue]
    property var thresholdColors: [colors.multiband1, colors.multiband2, colors.multiband3]

    spacing: 2

    CompressorMeter {
        id: levelMeter
        width: parent.width
        height: metrics.meterThicknessLarge
        showThreshold: false
        peakSize: 2

        Repeater {
            model: 3
            Rectangle {
                objectName: "bandMarker" + index
                readonly property real threshold: multiband.multibandThresholds[index]
                visible: threshold > MeterRange.MinDbValue
                x: levelMeter.markerX(threshold, width)
                width: 2
                height: levelMeter.height
                color: multiband.thresholdColors[index]
            }
        }
    }

    Repeater {
        model: 3
        GainReductionMeter {
            width: multiband.width
            height: metrics.meterThicknessSmall
            orientation: MeterOrientation.InvertedHorizontal
            peakColor: "transparent"
            model: multiband.gainReductionModels[index] || null
        }
    }
}
