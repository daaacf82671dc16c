import QtQuick 2.15
import "javascript/WheelEventInterpreter.js" as WheelEventInterpreter

// An on-screen knob turned by dragging horizontally or with the wheel.
MouseArea {
    id: root

    property int lastPosition: 0
    property color color
    property int ledRingWidth: 3
    property bool showLedRing: true
    readonly property bool rotaryTouched: containsMouse || pressed

    signal rotaryTurned(int amount)

    hoverEnabled: true

    function _turn(delta) {
        if (delta === 0)
            return
        knob.rotation += delta % 360
        rotaryTurned(delta)
    }

    onPressed: lastPosition = Math.round(mouse.x)
    onPositionChanged: {
        if (!pressed)
            return
        const x = Math.round(mouse.x)
        _turn(x - lastPosition)
        lastPosition = x
    }
    onWheel: {
        _turn(Math.round(WheelEventInterpreter.yDelta(wheel) * 4))
        wheel.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: root.ledRingWidth
        border.color: root.color
        visible: root.showLedRing
    }

    Image {
        id: knob
        objectName: "knob"
        anchors.centerIn: parent
        source: "img/common/rotary"
        sourceSize.width: root.width / 2
    }
}
