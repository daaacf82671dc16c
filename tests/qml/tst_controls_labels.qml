import QtQuick 2.15
import QtTest 1.2

// The progress arc, the letter circle and the list scroll bar.
Item {
    id: scene

    width: 800
    height: 800

    TestCase {
        id: testCase

        name: "ControlsLabels"
        when: windowShown

        function create(file, properties) {
            const component = Qt.createComponent("qrc:/" + file)
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, scene, properties)
            verify(item !== null, file)
            return item
        }

        SignalSpy {
            id: paintedSpy
            signalName: "paint"
        }

        function test_progressArcAngle_data() {
            return [
                {tag: "minimum", value: 0, angle: 0},
                {tag: "half", value: 50, angle: 0.75 * Math.PI},
                {tag: "maximum, ending at the lower right", value: 100, angle: 1.5 * Math.PI},
            ]
        }

        function test_progressArcAngle(data) {
            const bar = create("CircularProgressBar.qml", {width: 100, height: 100, currentValue: data.value})
            fuzzyCompare(bar.angle, data.angle, 0.0001)
            compare(bar.radius, 42)
            // From the lower left (135 degrees clockwise from the right) over the top.
            fuzzyCompare(bar.angleOffset + 2 * Math.PI, 0.75 * Math.PI, 0.0001)
        }

        function test_progressArcRepaintsOnChanges_data() {
            return [
                {tag: "line colour", property: "lineColor", value: "red"},
                {tag: "current value", property: "currentValue", value: 30},
                {tag: "maximum", property: "maximumValue", value: 50},
                {tag: "minimum", property: "minimumValue", value: 10},
            ]
        }

        function test_progressArcRepaintsOnChanges(data) {
            const bar = create("CircularProgressBar.qml", {width: 100, height: 100})
            paintedSpy.target = bar
            paintedSpy.clear()
            bar[data.property] = data.value
            paintedSpy.wait(2000)
        }

        function test_letterCircleSizesItsLetter() {
            const circle = create("LetterCircle.qml", {letter: "A"})
            compare(circle.width, metrics.letterCircleSize)
            const label = circle.children[0]
            compare(label.text, "A")
            compare(label.font.pixelSize, Math.round(circle.height * 0.6))
            circle.letterSize = 9
            compare(label.font.pixelSize, 9)
        }

        Component {
            id: listComponent

            ListView {
                width: 200
                height: 300
                delegate: Rectangle {
                    width: 200
                    height: 50
                }
            }
        }

        function createList(count) {
            const list = createTemporaryObject(listComponent, scene, {model: count})
            const bar = create("ScrollBar.qml", {x: 210, width: 40, height: 300, listView: list})
            return {list: list, bar: bar, handle: findChild(bar, "handle")}
        }

        function test_scrollBarWithoutOverflowShowsNoHandle() {
            const scroll = createList(3)
            compare(scroll.handle.visible, false)
        }

        function test_draggingTheHandleToTheEndScrollsTheListToItsEnd() {
            const scroll = createList(20)
            verify(scroll.handle.visible)
            const x = scroll.bar.width / 2
            const y = scroll.handle.height / 2
            mousePress(scroll.bar, x, y)
            for (let step = 1; step <= 10; ++step)
                mouseMove(scroll.bar, x, y + step * 40)
            mouseRelease(scroll.bar, x, y + 400)
            compare(scroll.handle.y, 300 - scroll.handle.height)
            fuzzyCompare(scroll.list.contentY, 20 * 50 - 300, 0.5)
        }

        function test_scrollingTheListMovesTheHandle() {
            const scroll = createList(20)
            scroll.list.contentY = 350
            fuzzyCompare(scroll.handle.y, 350 * (300 - scroll.handle.height) / 700, 0.001)
        }
    }
}
