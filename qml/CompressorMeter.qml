import QtQuick 2.15
import orvenna 1.0
import Orvenna.Components 1.0
import Orvenna.Ranges 1.0

// A horizontal level meter with a threshold marker, linear in dB from -60 (left) to 0 (right).
Item {
    id: compressorMeter

    property real threshold: MeterRange.MinDbValue
    property bool showThreshold: true
    property var model: null
    property color backgroundColor: colors.meterBackground
    property color thresholdColor: colors.lightText
    property string thresholdIndicatorSource: "white-arrow"
    property int peakSize: 3
    default property alias markers: markerLayer.data

    // The x of a marker of the given width for a threshold in dB.
    function markerX(thresholdDb, markerWidth) {
        return width - (width / (MeterRange.MinDbValue - MeterRange.MaxDbValue)) * thresholdDb - markerWidth
    }

    Meter {
        anchors.fill: parent
        model: compressorMeter.model
        orientation: MeterOrientation.Horizontal
        drawPeak: false
        backgroundColor: compressorMeter.backgroundColor
    }

    Item {
        id: markerLayer
        anchors.fill: parent
    }

    Rectangle {
        id: thresholdMarker
        objectName: "thresholdMarker"
        visible: compressorMeter.showThreshold
        x: compressorMeter.markerX(compressorMeter.threshold, width)
        width: compressorMeter.peakSize
        height: parent.height
        color: compressorMeter.thresholdColor

        Image {
            anchors {
                bottom: parent.top
                horizontalCenter: parent.horizontalCenter
            }
            width: 8
            height: 8
            sourceSize.width: 8
            sourceSize.height: 8
            rotation: 180
            source: "qrc:/img/common/" + compressorMeter.thresholdIndicatorSource
        }
    }
}
