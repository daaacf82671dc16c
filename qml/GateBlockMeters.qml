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
    // One flag a square: a flag that keeps its value notifies nothing, so a level that leaves the
    // squares as they are re-evaluates no colour.
    readonly property bool _closedLit: gateState <= MeterRange.MinValue
    readonly property bool _transitionLit: gateState >= MeterRange.MinValue
    readonly property bool _openLit: gateState === MeterRange.MaxValue

    spacing: 2

    component GateSquare: Rectangle {
        property bool lit: false
        property color litColor

        width: metrics.meterThicknessLarge
        height: width
        color: lit ? litColor : colors.meterBackground
    }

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

        GateSquare {
            objectName: "gateSquare0"
            lit: gateMeters._closedLit
            litColor: gateMeters.closedColor
        }

        GateSquare {
            objectName: "gateSquare1"
            lit: gateMeters._transitionLit
            litColor: gateMeters.transitionColor
        }

        GateSquare {
            objectName: "gateSquare2"
            lit: gateMeters._openLit
            litColor: gateMeters.openColor
        }
    }
}
