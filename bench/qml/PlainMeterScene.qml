import QtQuick 2.15
import Orvenna.Components 1.0

// Bare meters where the channel view shows its meters, fed by the same meter wrappers.
Item {
    id: scene

    // Each entry: model, x, y, width, height; set before the scene completes.
    property var meters

    anchors.fill: parent

    Repeater {
        model: scene.meters
        Meter {
            objectName: "plainMeter"
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            model: modelData.model
            backgroundColor: colors.meterBackground
            peakSize: metrics.meterPeakSize
            peakColor: colors.lightText
        }
    }
}
