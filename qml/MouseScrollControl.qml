import QtQuick 2.15
import "javascript/WheelEventInterpreter.js" as WheelEventInterpreter

// Gathers the wheel steps of mouseTarget and reports them in whole multiples of minStepSize.
Item {
    id: root

    signal valueChanged(real value)

    property real minStepSize: 1
    property var mouseTarget: null
    property int requiredKeyModifier: Qt.NoModifier
    property real _value: 0

    Connections {
        target: root.mouseTarget

        function onWheel(wheel) {
            var required = root.requiredKeyModifier
            if (required === Qt.NoModifier || (wheel.modifiers & required) === required)
                root._value += WheelEventInterpreter.yDelta(wheel)
            if (Math.abs(root._value) >= root.minStepSize) {
                var steps = Math.round(Math.abs(root._value) / root.minStepSize)
                root.valueChanged(Math.sign(root._value) * steps * root.minStepSize)
                root._value = 0
            }
            wheel.accepted = true
        }
    }
}
