import QtQuick 2.15
import QtTest 1.2
import "qrc:/javascript/WheelEventInterpreter.js" as WheelEventInterpreter
import "qrc:/javascript/ValueFormatter.js" as ValueFormatter

// Wheel events as steps, the wheel step gatherer, and the value texts.
Item {
    id: scene

    width: 200
    height: 200

    MouseArea {
        id: wheelArea

        anchors.fill: parent
    }

    TestCase {
        id: testCase

        name: "DialogsWheelAndFormatting"
        when: windowShown

        function wheelEvent(pixelX, pixelY, angleX, angleY, modifiers) {
            return { pixelDelta: Qt.point(pixelX, pixelY), angleDelta: Qt.point(angleX, angleY),
                     modifiers: modifiers, accepted: false }
        }

        // Stands for a mouse area: it sends wheel events with pixel deltas, which QTest cannot make.
        QtObject {
            id: pixelTarget

            signal wheel(var wheel)
        }

        readonly property Component scrollControl: Qt.createComponent("qrc:/MouseScrollControl.qml")

        SignalSpy {
            id: wheelSpy

            target: wheelArea
            signalName: "wheel"
        }

        function test_yDelta_data() {
            return [
                { tag: "one notch", wheel: wheelEvent(0, 0, 0, 120, Qt.NoModifier), delta: 1 },
                { tag: "one notch with Shift", wheel: wheelEvent(0, 0, 0, 120, Qt.ShiftModifier), delta: 10 },
                { tag: "a small angle down", wheel: wheelEvent(0, 0, 0, -15, Qt.NoModifier), delta: -1 },
                { tag: "pixels", wheel: wheelEvent(0, 35, 0, 120, Qt.NoModifier), delta: 3.5 },
                { tag: "pixels with Shift", wheel: wheelEvent(0, -2, 0, 0, Qt.ShiftModifier), delta: -2 },
                { tag: "horizontal with Alt and Shift", wheel: wheelEvent(0, 0, 120, 0, Qt.AltModifier | Qt.ShiftModifier),
                  delta: 10 },
                { tag: "horizontal pixels with Alt", wheel: wheelEvent(-5, 0, 0, 0, Qt.AltModifier), delta: -0.5 },
                { tag: "horizontal without Alt", wheel: wheelEvent(0, 0, 120, 0, Qt.ShiftModifier), delta: 0 },
                { tag: "nothing", wheel: wheelEvent(0, 0, 0, 0, Qt.AltModifier), delta: 0 },
            ]
        }

        function test_yDelta(data) {
            compare(WheelEventInterpreter.yDelta(data.wheel), data.delta)
        }

        function test_xDeltaAndBound() {
            compare(WheelEventInterpreter.xDelta(wheelEvent(0, 0, -240, 120, Qt.NoModifier)), -1)
            compare(WheelEventInterpreter.xDelta(wheelEvent(20, 0, 120, 0, Qt.ShiftModifier)), 20)
            compare(WheelEventInterpreter.bound(-1, 5, 1), 1)
            compare(WheelEventInterpreter.bound(-1, -5, 1), -1)
            compare(WheelEventInterpreter.bound(-1, 0.5, 1), 0.5)
        }

        function test_scrollControlGathersWholeSteps_data() {
            return [
                { tag: "two quarter steps make one half step", step: 0.5, required: Qt.NoModifier,
                  events: [wheelEvent(0, 2.5, 0, 0, Qt.NoModifier), wheelEvent(0, 2.5, 0, 0, Qt.NoModifier)],
                  values: [0.5] },
                { tag: "3.5 rounds to four whole steps", step: 1, required: Qt.NoModifier,
                  events: [wheelEvent(0, 35, 0, 0, Qt.NoModifier)], values: [4] },
                { tag: "downwards rounds the same way", step: 1, required: Qt.NoModifier,
                  events: [wheelEvent(0, -35, 0, 0, Qt.NoModifier)], values: [-4] },
                { tag: "notches with Shift", step: 1, required: Qt.NoModifier,
                  events: [wheelEvent(0, 0, 0, 120, Qt.ShiftModifier), wheelEvent(0, 0, 0, -120, Qt.NoModifier)],
                  values: [10, -1] },
                { tag: "below one step nothing", step: 1, required: Qt.NoModifier,
                  events: [wheelEvent(0, 9, 0, 0, Qt.NoModifier)], values: [] },
                { tag: "the required modifier is missing", step: 1, required: Qt.ControlModifier,
                  events: [wheelEvent(0, 0, 0, 120, Qt.NoModifier)], values: [] },
                { tag: "the required modifier is held", step: 1, required: Qt.ControlModifier,
                  events: [wheelEvent(0, 0, 0, 120, Qt.ControlModifier | Qt.ShiftModifier)], values: [10] },
            ]
        }

        function test_scrollControlGathersWholeSteps(data) {
            const control = createTemporaryObject(scrollControl, testCase,
                { mouseTarget: pixelTarget, minStepSize: data.step, requiredKeyModifier: data.required })
            const values = []
            control.valueChanged.connect(function(value) { values.push(value) })
            for (let i = 0; i < data.events.length; ++i) {
                pixelTarget.wheel(data.events[i])
                verify(data.events[i].accepted, "event " + i + " accepted")
            }
            compare(values, data.values)
        }

        function test_scrollControlTakesRealWheelEvents() {
            const control = createTemporaryObject(scrollControl, testCase, { mouseTarget: wheelArea })
            const values = []
            control.valueChanged.connect(function(value) { values.push(value) })
            wheelSpy.clear()
            mouseWheel(wheelArea, 10, 10, 0, 120)
            mouseWheel(wheelArea, 10, 10, 0, -120, Qt.NoButton, Qt.ShiftModifier)
            compare(wheelSpy.count, 2)
            compare(values, [1, -10])
        }

        function test_format_data() {
            const unit = function(text) { return "<font size=\"2\">" + text + "</font>" }
            return [
                { tag: "999 Hz", text: ValueFormatter.formatFrequency(999), expected: "999" + unit(" Hz") },
                { tag: "1000 Hz", text: ValueFormatter.formatFrequency(1000), expected: "1.00" + unit(" kHz") },
                { tag: "12345 Hz", text: ValueFormatter.formatFrequency(12345), expected: "12.3" + unit(" kHz") },
                { tag: "2.5 MHz", text: ValueFormatter.formatFrequency(2500000), expected: "2.50" + unit(" MHz") },
                { tag: "gain", text: ValueFormatter.formatGain(-3.25), expected: "-3.3" + unit(" dB") },
                { tag: "0.5 ms", text: ValueFormatter.formatMilliseconds(0.0005), expected: "0.50" + unit(" ms") },
                { tag: "25 ms", text: ValueFormatter.formatMilliseconds(0.025), expected: "25.0" + unit(" ms") },
                { tag: "250 ms", text: ValueFormatter.formatMilliseconds(0.25), expected: "250" + unit(" ms") },
                { tag: "2.5 s", text: ValueFormatter.formatMilliseconds(2.5), expected: "3" + unit(" s") },
                { tag: "999 bytes", text: ValueFormatter.formatSize(999), expected: "999B" },
                { tag: "1500 bytes", text: ValueFormatter.formatSize(1500), expected: "1.50 kB" },
                { tag: "megabytes", text: ValueFormatter.formatSize(2500000), expected: "2.50 MB" },
                { tag: "gigabytes", text: ValueFormatter.formatSize(999999999999), expected: "1000.00 GB" },
                { tag: "2 TB", text: ValueFormatter.formatSize(2000000000000), expected: "2.00 TB" },
                { tag: "a size as text", text: ValueFormatter.formatSize("1500"), expected: "1.50 kB" },
            ]
        }

        function test_format(data) {
            compare(data.text, data.expected)
        }
    }
}
