import QtQuick 2.15
import QtQml 2.15
import Orvenna.Ranges 1.0
import orvenna 1.0

// The transfer curve of one compressor band with a threshold handle that rides on the diagonal.
DynamicsCurve {
    id: curve

    property var band: null
    property bool highlightHandle: false
    readonly property bool handlePressed: dragArea.pressed
    // Where the handle and its value label are drawn, in the curve's coordinates.
    readonly property rect handleArea: Qt.rect(handle.x + handle.childrenRect.x, handle.y + handle.childrenRect.y,
                                               handle.childrenRect.width, handle.childrenRect.height)
    // The area that takes the drags; the curve by default, the panel can give a larger one.
    property Item dragSurface: curve

    readonly property real _handleTop: -handle.height
    readonly property real _handleBottom: Math.abs(height / (0 - minThreshold) * -CompressorRange.MinThreshold) - handle.height

    function _thresholdAt(handleY) {
        return minThreshold - (minThreshold / width) * (height - handleY - handle.height)
    }
    function _drag(mouseY) {
        handle.y = Math.max(_handleTop, Math.min(_handleBottom, mouseY - handle.height / 2))
        if (band)
            band.threshold = _thresholdAt(handle.y)
    }

    minThreshold: MeterRange.MinDbValue
    compressorThreshold: band ? band.threshold : 0
    compressorRatio: band ? band.ratio : 1
    kneeLengthInDb: band ? band.kneeInDb : 0

    Behavior on color {
        ColorAnimation { duration: metrics.fastTime }
    }

    SliderHandle {
        id: handle
        objectName: "thresholdHandle"
        x: curve.width - y - 2 * width
        width: metrics.controlSizeMedium
        height: width
        labelPosition: Orvenna.Up
        unit: Unit.Decibel
        label: curve.band ? curve.band.threshold : 0
        glow: dragArea.pressed || curve.highlightHandle
    }
    Binding {
        target: handle
        property: "y"
        value: curve.compressorThresholdY - handle.height
        when: !dragArea.pressed
        restoreMode: Binding.RestoreNone
    }

    MouseArea {
        id: dragArea
        objectName: "thresholdDragArea"
        parent: curve.dragSurface
        anchors.fill: parent
        enabled: curve.band !== null
        onPressed: mouse => curve._drag(mapToItem(curve, mouse.x, mouse.y).y)
        onPositionChanged: mouse => curve._drag(mapToItem(curve, mouse.x, mouse.y).y)
    }
}
