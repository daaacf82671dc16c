import QtQuick 2.15
import Tervane.Components 2.0

// The parking place between two screens: a dragged channel dropped here stays, on the side it came from.
DropArea {
    id: area

    readonly property bool parksItems: true
    property bool enteredFromLeft: true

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
            anchors.verticalCenter: parent.verticalCenter
            width: metrics.stripWidth / 2
            opacity: 0.6
            Repeater {
                model: Math.max(1, Math.floor(area.height / metrics.stripWidth))
                delegate: Image {
                    width: metrics.stripWidth / 2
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
