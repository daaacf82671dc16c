import QtQuick 2.15
import orvenna 1.0
import "javascript/WheelEventInterpreter.js" as WheelEventInterpreter

// The keyed dynamics of a strip: compressor, gate or ducker.
DynamicsBlock {
    id: block

    property var inputMeterModel: null
    readonly property var _processor: dynamicsObject ? dynamicsObject.processor : null
    readonly property bool _compressor: dynamicsObject !== null && dynamicsObject.mode === KeyedDynamics.KeyedCompressor

    header: dynamicsObject ? dynamicsObject.modeName : ""
    headerValue: _compressor && _processor ? _processor.ratio.toFixed(1) + ":1" : ""

    contentComponent: block._compressor ? compressor : gate

    Component {
        id: compressor
        CompressorBlockMeters {
            inputMeterModel: block.inputMeterModel
            gainReductionModel: block._processor ? block._processor.meter : null
            threshold: block._processor ? block._processor.threshold : -60
            thresholdColor: block.textColor
            thresholdIndicatorSource: block.thresholdIndicatorSource
        }
    }

    Component {
        id: gate
        GateBlockMeters {
            inputMeterModel: block.inputMeterModel
            // Read only while shown: a hidden strip's gate takes no level.
            gateState: visible && block._processor && block._processor.meter ? block._processor.meter.value : 0
            threshold: block._processor ? block._processor.threshold : -60
            thresholdIndicatorSource: block.thresholdIndicatorSource
            closedColor: block.processingEnabled ? colors.gateClosed : colors.lightGrey
            openColor: block.processingEnabled ? colors.gateOpen : colors.lightGrey
            transitionColor: block.processingEnabled ? colors.gateTransition : colors.lightGrey
        }
    }

    onWheelTurned: wheel => {
        if (!(wheel.modifiers & Qt.ControlModifier) || !block._processor)
            return
        wheel.accepted = true
        block._processor.threshold += WheelEventInterpreter.yDelta(wheel)
    }
}
