import QtQuick 2.15
import Orvenna.Ranges 1.0

// The static transfer curve of a gate and compressor on an input/output square in dB.
Item {
    id: curve

    property color color: colors.lightText
    property real minThreshold: CompressorRange.MinThreshold
    property real maxThreshold: CompressorRange.MaxThreshold
    property real gateThreshold: minThreshold
    property real gateRange: -90
    property real compressorThreshold: 0
    property real compressorRatio: 1
    property real kneeLengthInDb: 0

    readonly property real _span: maxThreshold - minThreshold
    readonly property real _knee: minThreshold < 0 ? width / -minThreshold * kneeLengthInDb : 0
    readonly property real _ratio: compressorRatio > 0 ? compressorRatio : 1
    readonly property real _rangeBottom: gateThresholdY + Math.abs(height / _span * gateRange)

    readonly property real compressorThresholdY: Math.abs(height / _span * compressorThreshold)
    readonly property real gateThresholdX: Math.abs(width / _span * (gateThreshold - minThreshold))
    readonly property real gateThresholdY: Math.max(height - gateThresholdX, compressorThresholdY + _knee)
    readonly property real compressorThresholdX: Math.max(width - compressorThresholdY, gateThresholdX + _knee)

    onColorChanged: canvas.requestPaint()
    onGateThresholdChanged: canvas.requestPaint()
    onGateRangeChanged: canvas.requestPaint()
    onCompressorThresholdChanged: canvas.requestPaint()
    onCompressorRatioChanged: canvas.requestPaint()
    onKneeLengthInDbChanged: canvas.requestPaint()
    onMinThresholdChanged: canvas.requestPaint()

    Image {
        anchors.fill: parent
        source: "img/dynamics/compressor-background"
        sourceSize.width: width
        sourceSize.height: height
    }

    Canvas {
        id: canvas
        objectName: "curveCanvas"
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            const w = width
            const h = height
            const knee = curve._knee
            const cX = curve.compressorThresholdX
            const cY = curve.compressorThresholdY
            const gX = curve.gateThresholdX
            const rY = curve._rangeBottom
            const rX = Math.min(gX - (h - rY), gX)
            const endY = cY - (w - cX) / curve._ratio
            ctx.reset()
            ctx.lineWidth = 4
            ctx.strokeStyle = curve.color
            ctx.beginPath()
            ctx.moveTo(rX, h)
            ctx.lineTo(gX, rY)
            ctx.lineTo(gX, curve.gateThresholdY)
            ctx.lineTo(cX - knee, cY + knee)
            ctx.quadraticCurveTo(cX, cY, cX + knee, cY - knee / curve._ratio)
            ctx.lineTo(w, endY)
            ctx.stroke()
        }
    }
}
