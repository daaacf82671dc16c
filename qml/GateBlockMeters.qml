import QtQuick 2.15
import Orvenna.Ranges 1.0

// The input level with its threshold over three squares: closed, in transition, open.
Column {
    id: gateMeters

    property alias inputMeterModel: levelMeter.model
    property alias threshold: levelMeter.threshold
    property alias thresholdIndicatorSource: levelMeter.thresholdIndicatorSource
    property int gateState: 0
    property color closedColor: colors.gateClosed
    property color openColor: colors.gateOpen
    property color transitionColor: colors.gateTransition
    readonly property var litSquares: [gateState <= MeterRange.MinValue, gateState >= MeterRange.MinValue,
                                       gateState === MeterRange.MaxValue]

    spacing: 2

    CompressorMeter {
        id: levelMeter
        width: parent.width
        height: metrics.meterThicknessLarge
        showThreshold: true
        peakSize: 3
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 2

        Repeater {
            model: 3
            Rectangle {
                objectName: "gateSquare" + index
                width: metrics.meterThicknessLarge
                height: width
                color: gateMeters.litSquares[index]
                       ? [gateMeters.closedColor, gateMeters.transitionColor, gateMeters.openColor][index]
                       : colors.meterBackground
            }
        }
    }
}
