import QtQuick 2.15
import QtTest 1.2

// The pot of the software surface window, alone.
Item {
    id: scene

    width: 200
    height: 200

    TestCase {
        id: testCase

        function createPot(position) {
            const component = Qt.createComponent("qrc:/Pot.qml")
            compare(component.status, Component.Ready, component.errorString())
            return createTemporaryObject(component, scene, { width: 48, height: 48, potPosition: position })
        }

        name: "SurfacePot"
        when: windowShown

        function test_dragMovesByWholePixels_data() {
            return [
                { tag: "10 px right", start: 100, pixels: 10, expected: 110, rotation: 10 },
                { tag: "30 px left", start: 100, pixels: -30, expected: 70, rotation: -30 },
                { tag: "past the top", start: 500, pixels: 20, expected: 500, rotation: 0 },
                { tag: "below zero", start: 5, pixels: -10, expected: 5, rotation: 0 },
                { tag: "to the top exactly", start: 491, pixels: 20, expected: 511, rotation: 20 }
            ]
        }

        function test_dragMovesByWholePixels(data) {
            const pot = createPot(data.start)
            const start = data.pixels > 0 ? 2 : pot.width - 2
            mousePress(pot, start, 10)
            mouseMove(pot, start + data.pixels, 10, -1, Qt.LeftButton)
            mouseRelease(pot, start + data.pixels, 10)
            compare(pot.potPosition, data.expected)
            compare(findChild(pot, "knob").rotation, data.rotation)
        }

        function test_wheelMovesFourTimesTheStep_data() {
            return [
                { tag: "a notch up", start: 100, angle: 120, modifiers: Qt.NoModifier, expected: 104 },
                { tag: "a notch down", start: 100, angle: -120, modifiers: Qt.NoModifier, expected: 96 },
                { tag: "with Shift", start: 100, angle: 120, modifiers: Qt.ShiftModifier, expected: 140 },
                { tag: "at 509 up", start: 509, angle: 120, modifiers: Qt.NoModifier, expected: 509 },
                { tag: "at 511 up", start: 511, angle: 120, modifiers: Qt.NoModifier, expected: 511 },
                { tag: "at 3 down", start: 3, angle: -120, modifiers: Qt.NoModifier, expected: 3 }
            ]
        }

        function test_wheelMovesFourTimesTheStep(data) {
            const pot = createPot(data.start)
            mouseWheel(pot, pot.width / 2, pot.height / 2, 0, data.angle, Qt.NoButton, data.modifiers)
            compare(pot.potPosition, data.expected)
        }

        function test_ringsShowColourAndPosition() {
            const pot = createPot(300)
            pot.color = "#102030"
            const outer = findChild(pot, "outerRing")
            const inner = findChild(pot, "positionRing")
            compare(outer.lineColor, pot.color)
            compare(outer.currentValue, outer.maximumValue)
            compare(inner.lineColor, colors.green)
            compare(inner.maximumValue, 511)
            compare(inner.currentValue, 300)
            verify(outer.width > pot.width && inner.width < pot.width)
            pot.potPosition = 12
            compare(inner.currentValue, 12)
        }
    }
}
