import QtQuick 2.15
import orvenna 1.0
import "javascript/WheelEventInterpreter.js" as WheelEventInterpreter

// The multiband dynamics of a strip: three bands, one band, or the de-esser.
DynamicsBlock {
    id: block

    readonly property int _mode: dynamicsObject ? dynamicsObject.mode : MultiDynamics.SingleBandCompressor
    readonly property bool _threeBands: _mode === MultiDynamics.MultiBandCompressor
    readonly property var _bands: dynamicsObject ? dynamicsObject.multiBandProcessors : []
    // The de-esser is edited through its own processor everywhere, so the block shows that one.
    readonly property var _processor: {
        if (!dynamicsObject || _threeBands)
            return null
        return _mode === MultiDynamics.DeEsser ? dynamicsObject.deEsserProcessor : dynamicsObject.singleBandProcessor
    }

    header: dynamicsObject ? dynamicsObject.modeName : ""
    headerValue: _mode === MultiDynamics.SingleBandCompressor && _processor ? _processor.ratio.toFixed(1) + ":1" : ""

    contentComponent: block._threeBands ? threeBands : oneBand

    Component {
        id: threeBands
        MultibandCompressorBlockMeters {
            inputMeterModel: block.dynamicsObject ? block.dynamicsObject.inputMeter : null
            gainReductionModels: block._bands.length === 3
                                 ? [block._bands[2].meter, block._bands[1].meter, block._bands[0].meter]
                                 : [null, null, null]
            multibandThresholds: block._bands.length === 3
                                 ? [block._bands[0].threshold, block._bands[1].threshold, block._bands[2].threshold]
                                 : [-60, -60, -60]
            thresholdColors: block.processingEnabled ? [colors.multiband1, colors.multiband2, colors.multiband3]
                                                     : [colors.lightGrey, colors.lightGrey, colors.lightGrey]
        }
    }

    Component {
        id: oneBand
        CompressorBlockMeters {
            inputMeterModel: block.dynamicsObject ? block.dynamicsObject.inputMeter : null
            gainReductionModel: block._processor ? block._processor.meter : null
            threshold: block._processor ? block._processor.threshold : -60
            thresholdColor: block.textColor
            thresholdIndicatorSource: block.thresholdIndicatorSource
        }
    }

    onWheelTurned: wheel => {
        if (!(wheel.modifiers & Qt.ControlModifier) || !block.dynamicsObject)
            return
        wheel.accepted = true
        const delta = WheelEventInterpreter.yDelta(wheel)
        if (block._threeBands) {
            for (let i = 0; i < block._bands.length; ++i)
                block._bands[i].threshold += delta
        } else if (block._processor) {
            block._processor.threshold += delta
        }
    }
}
