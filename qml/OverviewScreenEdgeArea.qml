import QtQuick 2.15
import Tervane.Components 2.0

// The parking place between two screens: a dragged channel dropped here stays, on the side it came from.
DropArea {
    id: area

    readonly property bool parksItems: true
    property bool enteredFromLeft: true
    // The arrows are drawn below this line, clear of the channel blocks above it.
    property real arrowsTop: 0
    readonly property real _band: Math.max(0, height - arrowsTop)
    readonly property real _arrowSize: Math.min(metrics.stripWidth / 2, _band)
    readonly property int _arrowCount: _arrowSize > 0 ? Math.floor(_band / _arrowSize) : 0

    keys: ["bank", ""]
    onEntered: enteredFromLeft = drag.x < width / 2
    onDropped: drop.accept()

    Rectangle {
        anchors.fill: parent
        color: area.containsDrag ? colors.mediumGrey : "transparent"
        opacity: 0.6
    }

    Repeater {
        model: [ControlDirection.ControlLeft, ControlDirection.ControlRight]
        delegate: Column {
            id: strip
            readonly property int direction: modelData
            x: direction === ControlDirection.ControlLeft ? 0 : area.width - width
            y: area.arrowsTop + (area._band - area._arrowCount * area._arrowSize) / 2
            width: metrics.stripWidth / 2
            opacity: 0.6
            Repeater {
                model: area._arrowCount
                delegate: Image {
                    objectName: "edgeArrow"
                    x: (strip.width - width) / 2
                    width: area._arrowSize
                    height: width
                    source: "img/common/nav-arrow"
                    sourceSize.width: width
                    sourceSize.height: height
                    rotation: strip.direction === ControlDirection.ControlLeft ? 90 : 270
                }
            }
        }
    }
}
