import QtQuick 2.15
import QtTest 1.2
import Orvenna.ResponseCurves 1.0

// The value fader and the channel fader, dragged with the mouse.
Item {
    id: scene

    width: 800
    height: 800

    TestCase {
        id: testCase

        name: "ControlsFaders"
        when: windowShown

        SignalSpy {
            id: movedSpy
            signalName: "faderMoved"
        }

        SignalSpy {
            id: doubleClickSpy
            signalName: "doubleClicked"
        }

        function create(file, properties) {
            const component = Qt.createComponent("qrc:/" + file)
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, scene, properties)
            verify(item !== null, file)
            return item
        }

        function drag(item, x, y, dx, dy) {
            mousePress(item, x, y)
            const steps = 10
            for (let i = 1; i <= steps; ++i)
                mouseMove(item, x + dx * i / steps, y + dy * i / steps)
            mouseRelease(item, x + dx, y + dy)
        }

        function scaleCells(fader) {
            const column = findChild(fader, "scale")
            return Array.prototype.filter.call(column.children, child => child.hasOwnProperty("dotShown"))
        }

        function test_scaleHasACellPerValueAndDotsEveryStep() {
            const fader = create("Fader.qml", {width: 60, height: 400, minValue: -15, maxValue: 15, showScale: true})
            const cells = scaleCells(fader)
            compare(cells.length, 31)
            const dotted = cells.filter(cell => cell.dotShown).map(cell => cell.scaleValue)
            compare(dotted, [15, 10, 5, 0, -5, -10, -15])
        }

        function test_moveToOutsideTheRangeChangesNothing() {
            const fader = create("Fader.qml", {width: 60, height: 400, minValue: -15, maxValue: 15, value: 3})
            const handle = findChild(fader, "handle")
            const y = handle.y
            // Logged with console.error ("Slider value must be withing range of min and max value"),
            // which Qt Quick Test cannot declare; the state is what is checked here.
            fader.moveTo(20)
            compare(fader.value, 3)
            compare(handle.y, y)
        }

        function test_moveToPlacesTheHandle_data() {
            return [
                {tag: "top", value: 15, y: 0},
                {tag: "middle", value: 0, y: 185},
                {tag: "bottom", value: -15, y: 370},
            ]
        }

        function test_moveToPlacesTheHandle(data) {
            const fader = create("Fader.qml", {width: 60, height: 400, minValue: -15, maxValue: 15})
            fader.moveTo(data.value)
            compare(fader.value, data.value)
            fuzzyCompare(findChild(fader, "handle").y, data.y, 0.001)
        }

        function test_draggingSetsTheValueFromTheHandle() {
            const fader = create("Fader.qml", {width: 60, height: 400, minValue: -15, maxValue: 15})
            verify(fader.pressed === false)
            const handle = findChild(fader, "handle")
            drag(fader, 30, 200, 0, -60)
            verify(handle.y < 185)
            // 370 pixels of travel for 30 units.
            fuzzyCompare(fader.value, 15 - handle.y * 30 / 370, 0.001)
            verify(fader.value > 0)
        }

        function test_dragOutsideTheFaderStopsTheHandle() {
            const fader = create("Fader.qml", {width: 60, height: 400, minValue: -15, maxValue: 15})
            const handle = findChild(fader, "handle")
            mousePress(fader, 30, 200)
            for (let step = 1; step <= 5; ++step)
                mouseMove(fader, 30, 200 - step * 10)
            const y = handle.y
            verify(y < 185)
            for (let step = 1; step <= 5; ++step)
                mouseMove(fader, 60 + step * 10, 150 - step * 10)
            compare(handle.y, y)
            mouseRelease(fader, 110, 100)
        }

        function test_anExternalValueMovesTheHandle() {
            const fader = create("Fader.qml", {width: 60, height: 400, minValue: -15, maxValue: 15})
            fader.value = -15
            fuzzyCompare(findChild(fader, "handle").y, 370, 0.001)
        }

        function test_simpleFaderHandlePosition_data() {
            return [
                {tag: "maximum at the top", value: 511, top: true},
                {tag: "zero at the bottom", value: 0, top: false},
            ]
        }

        function test_simpleFaderHandlePosition(data) {
            const fader = create("SimpleFader.qml", {value: data.value})
            const handle = findChild(fader, "handle")
            compare(fader.height, metrics.stripWidth * 3)
            compare(handle.y, data.top ? 0 : fader.height - handle.height)
        }

        function test_simpleFaderZeroDecibelMarkAtPosition400() {
            const fader = create("SimpleFader.qml", {})
            const handle = findChild(fader, "handle")
            compare(FaderResponseCurve.reverseConversion(0), 400)
            const range = fader.height - handle.height
            fuzzyCompare(findChild(fader, "zeroMark").y, (1 - 400 / 511) * range + handle.height / 2, 0.001)
        }

        function test_simpleFaderDragReportsWithoutChangingTheValue() {
            const fader = create("SimpleFader.qml", {value: 200})
            const handle = findChild(fader, "handle")
            movedSpy.target = fader
            movedSpy.clear()
            const startY = handle.y
            const x = fader.width / 2
            mousePress(fader, x, startY + handle.height / 2)
            for (let step = 1; step <= 10; ++step)
                mouseMove(fader, x, startY + handle.height / 2 - step * 5)
            const draggedY = handle.y
            verify(draggedY < startY)
            mouseRelease(fader, x, startY + handle.height / 2 - 50)
            verify(movedSpy.count > 0)
            const range = fader.height - handle.height
            compare(movedSpy.signalArguments[movedSpy.count - 1][0], Math.trunc((1 - draggedY / range) * 511))
            compare(fader.value, 200)
            // Nobody wrote the position back: the handle returns to the value.
            compare(handle.y, startY)
        }

        function test_simpleFaderIgnoresValueChangesWhilePressed() {
            const fader = create("SimpleFader.qml", {value: 200})
            const handle = findChild(fader, "handle")
            const y = handle.y
            mousePress(fader, fader.width / 2, y + handle.height / 2)
            fader.value = 500
            compare(handle.y, y)
            mouseRelease(fader, fader.width / 2, y + handle.height / 2)
            compare(handle.y, 11 / 511 * (fader.height - handle.height))
        }

        function test_simpleFaderDoubleClickIsReported() {
            const fader = create("SimpleFader.qml", {})
            doubleClickSpy.target = fader
            doubleClickSpy.clear()
            mouseDoubleClickSequence(fader, fader.width / 2, fader.height / 2)
            compare(doubleClickSpy.count, 1)
        }
    }
}
