import QtQuick 2.15
import "javascript/WheelEventInterpreter.js" as WheelEventInterpreter

// A pot turned by dragging horizontally or with the wheel, its position limited to 0 .. maximumPosition.
MouseArea {
    id: root

    property int potPosition: 0
    property color color: "white"
    property int lastPosition: 0
    readonly property int maximumPosition: 511

    function change(delta) {
        const moved = potPosition + delta
        if (moved === potPosition || moved < 0 || moved > maximumPosition)
            return
        potPosition = moved
        knob.rotation += delta % 360
    }

    onPressed: lastPosition = Math.round(mouse.x)
    onPositionChanged: {
        const x = Math.round(mouse.x)
        change(x - lastPosition)
        lastPosition = x
    }
    onWheel: {
        change(Math.round(WheelEventInterpreter.yDelta(wheel) * 4))
        wheel.accepted = true
    }

    CircularProgressBar {
        objectName: "outerRing"
        anchors.centerIn: parent
        width: root.width + metrics.marginSmall
        height: width
        lineWidth: 4
        lineColor: root.color
        currentValue: maximumValue
    }

    CircularProgressBar {
        objectName: "positionRing"
        anchors.centerIn: parent
        width: root.width - metrics.marginSmall
        height: width
        lineWidth: 3
        lineColor: colors.green
        maximumValue: root.maximumPosition
        currentValue: root.potPosition
    }

    Image {
        id: knob
        objectName: "knob"
        anchors.centerIn: parent
        source: "img/common/pot"
        sourceSize.width: root.width / 2
    }
}
