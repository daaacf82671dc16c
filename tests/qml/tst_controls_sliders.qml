import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0

// Linear, logarithmic and dual-handle sliders, their handles and their mappings.
Item {
    id: scene

    width: 800
    height: 800

    TestCase {
        id: testCase

        name: "ControlsSliders"
        when: windowShown

        SignalSpy {
            id: releasedSpy
            signalName: "released"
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

        function centreOf(item, inItem) {
            return item.mapToItem(inItem, item.width / 2, item.height / 2)
        }

        function test_horizontalHandleSpansTheGroove_data() {
            return [
                {tag: "minimum", value: 0, atStart: true},
                {tag: "maximum", value: 100, atStart: false},
            ]
        }

        function test_horizontalHandleSpansTheGroove(data) {
            const slider = create("Slider.qml", {width: 400, height: 100, sliderMinValue: 0, sliderMaxValue: 100,
                                                 value: data.value})
            const handle = findChild(slider, "handle")
            const groove = findChild(slider, "groove")
            if (data.atStart)
                compare(handle.x, slider.grooveEndMarginLow)
            else
                compare(handle.x + handle.width, groove.x + groove.width)
        }

        function test_pressAndReleaseKeepTheValue_data() {
            return [
                {tag: "horizontal from 0", orientation: Qt.Horizontal, min: 0, max: 100, value: 37},
                {tag: "vertical from 0", orientation: Qt.Vertical, min: 0, max: 100, value: 37},
                {tag: "vertical from -20", orientation: Qt.Vertical, min: -20, max: 20, value: 5},
                {tag: "horizontal from 20", orientation: Qt.Horizontal, min: 20, max: 80, value: 60},
            ]
        }

        function test_pressAndReleaseKeepTheValue(data) {
            const slider = create("Slider.qml", {width: 300, height: 300, orientation: data.orientation,
                                                 sliderMinValue: data.min, sliderMaxValue: data.max, value: data.value})
            const handle = findChild(slider, "handle")
            const centre = centreOf(handle, slider)
            releasedSpy.target = slider
            releasedSpy.clear()
            mousePress(slider, centre.x, centre.y)
            verify(slider.pressed)
            mouseRelease(slider, centre.x, centre.y)
            compare(slider.value, data.value)
            compare(releasedSpy.count, 1)
        }

        // The value read while dragging puts the handle back where the drag left it.
        function test_dragMappingIsTheInverseOfThePlacement(data) {
            const slider = create("Slider.qml", {width: 300, height: 300, orientation: data.orientation,
                                                 sliderMinValue: data.min, sliderMaxValue: data.max, value: data.value})
            const handle = findChild(slider, "handle")
            const centre = centreOf(handle, slider)
            mousePress(slider, centre.x, centre.y)
            for (let step = 1; step <= 5; ++step)
                mouseMove(slider, centre.x + step * 4, centre.y - step * 4)
            const dragged = {x: handle.x, y: handle.y, value: slider.value}
            verify(dragged.value !== data.value)
            mouseRelease(slider, centre.x + 20, centre.y - 20)
            compare(slider.value, dragged.value)
            fuzzyCompare(handle.x, dragged.x, 0.001)
            fuzzyCompare(handle.y, dragged.y, 0.001)
        }

        function test_dragMappingIsTheInverseOfThePlacement_data() {
            return test_pressAndReleaseKeepTheValue_data()
        }

        function test_draggingMapsThePositionToTheValue_data() {
            return [
                {tag: "horizontal to the end", orientation: Qt.Horizontal, dx: 1000, dy: 0, value: 100},
                {tag: "horizontal to the start", orientation: Qt.Horizontal, dx: -1000, dy: 0, value: 0},
                {tag: "vertical to the top", orientation: Qt.Vertical, dx: 0, dy: -1000, value: 100},
                {tag: "vertical to the bottom", orientation: Qt.Vertical, dx: 0, dy: 1000, value: 0},
            ]
        }

        function test_draggingMapsThePositionToTheValue(data) {
            const slider = create("Slider.qml", {width: 300, height: 300, orientation: data.orientation,
                                                 sliderMinValue: 0, sliderMaxValue: 100, value: 50})
            const centre = centreOf(findChild(slider, "handle"), slider)
            drag(slider, centre.x, centre.y, data.dx, data.dy)
            fuzzyCompare(slider.value, data.value, 0.0001)
        }

        function test_valueLabelIsShownWhileTheValuePlacesTheHandle() {
            const slider = create("Slider.qml", {width: 400, height: 100, sliderMinValue: 0, sliderMaxValue: 100,
                                                 value: 0, valueLabel: 42})
            const handle = findChild(slider, "handle")
            compare(handle.item.label, 42)
            compare(handle.x, slider.grooveEndMarginLow)
        }

        function test_handleLabelPlacement_data() {
            return [
                {tag: "right", position: Orvenna.Right},
                {tag: "left (handle default)", position: undefined},
                {tag: "up", position: Orvenna.Up},
                {tag: "down", position: Orvenna.Down},
            ]
        }

        function test_handleLabelPlacement(data) {
            const properties = {x: 300, y: 300, label: 12.5}
            if (data.position !== undefined)
                properties.labelPosition = data.position
            const handle = create("SliderHandle.qml", properties)
            const label = findChild(handle, "valueLabel")
            verify(label.width > 0)
            switch (data.position) {
            case Orvenna.Right:
                compare(label.x, handle.width)
                break
            case Orvenna.Up:
                compare(label.y + label.height, -metrics.marginSmall)
                break
            case Orvenna.Down:
                compare(label.y, handle.height)
                break
            default:
                compare(label.x + label.width, 0)
            }
        }

        function test_sliderPutsItsHandleLabelAbove() {
            const slider = create("Slider.qml", {width: 400, height: 100, sliderMaxValue: 10})
            compare(findChild(slider, "handle").item.labelPosition, Orvenna.Up)
        }

        function test_logarithmicSliderMidpoint() {
            const slider = create("LogarithmicSlider.qml", {width: 400, height: 100, minValue: 20, maxValue: 20000,
                                                            value: 632})
            const inner = findChild(slider, "handle")
            const groove = findChild(slider, "groove")
            const proportion = (inner.x + inner.width / 2 - groove.x) / groove.width
            verify(proportion > 0.4 && proportion < 0.6, proportion)
        }

        function test_logarithmicSliderDragGivesLogarithmicValues() {
            const slider = create("LogarithmicSlider.qml", {width: 400, height: 100, minValue: 20, maxValue: 20000,
                                                            value: 632})
            const centre = centreOf(findChild(slider, "handle"), slider)
            drag(slider, centre.x, centre.y, 1000, 0)
            fuzzyCompare(slider.value, 20000, 1)
            drag(slider, 390, centre.y, -1000, 0)
            fuzzyCompare(slider.value, 20, 0.01)
            verify(!slider.pressed)
        }

        function test_dualSliderHandlesNeverCross_data() {
            return [
                {tag: "low dragged right", area: "lowHandle", dx: 1000},
                {tag: "high dragged left", area: "highHandle", dx: -1000},
            ]
        }

        function test_dualSliderHandlesNeverCross(data) {
            const slider = create("DualHandleLogarithmicSlider.qml", {width: 600, height: 100, lowValue: 100,
                                                                      highValue: 5000})
            const low = findChild(slider, "lowHandle")
            const high = findChild(slider, "highHandle")
            const centre = centreOf(findChild(slider, data.area), slider)
            drag(slider, centre.x, centre.y, data.dx, 0)
            compare(low.x + low.width, high.x)
            verify(slider.lowValue <= slider.highValue)
        }

        function test_dualSliderClicksNameTheirArea_data() {
            return [
                {tag: "low handle", area: "lowHandle", signal: "lowControlClicked"},
                {tag: "high handle", area: "highHandle", signal: "highControlClicked"},
                {tag: "between them", area: "centreArea", signal: "centreControlClicked"},
            ]
        }

        function test_dualSliderClicksNameTheirArea(data) {
            const slider = create("DualHandleLogarithmicSlider.qml", {width: 600, height: 100, lowValue: 100,
                                                                      highValue: 5000})
            const clicks = {}
            for (const name of ["lowControlClicked", "highControlClicked", "centreControlClicked"]) {
                clicks[name] = 0
                slider[name].connect(() => ++clicks[name])
            }
            const centre = centreOf(findChild(slider, data.area), slider)
            mouseClick(slider, centre.x, centre.y)
            for (const name in clicks)
                compare(clicks[name], name === data.signal ? 1 : 0, name)
        }

        function test_dualSliderCentreMovesBothUntilOneStops() {
            const slider = create("DualHandleLogarithmicSlider.qml", {width: 600, height: 100, lowValue: 100,
                                                                      highValue: 2000})
            const low = findChild(slider, "lowHandle")
            const high = findChild(slider, "highHandle")
            const area = findChild(slider, "centreArea")
            verify(area.width > 0)
            const x = area.x + area.width / 2
            const lowStart = low.x
            const highStart = high.x
            mousePress(slider, x, 50)
            mouseMove(slider, x + 5, 50)
            mouseMove(slider, x + 10, 50)
            mouseMove(slider, x + 15, 50)
            verify(low.x > lowStart)
            compare(high.x - highStart, low.x - lowStart)
            // Far to the right the high handle stops at its end; the low one goes on to meet it.
            for (let step = 1; step <= 20; ++step)
                mouseMove(slider, x + 10 + step * 50, 50)
            mouseRelease(slider, x + 1010, 50)
            compare(high.x, slider.width - slider.highMargin - high.width / 2)
            compare(low.x + low.width, high.x)
            fuzzyCompare(slider.highValue, 20000, 1)
        }

        function test_dualSliderLabelsMoveApartWhenClose_data() {
            return [
                {tag: "in the middle: both", low: 1000, high: 1100, lowMoves: true, highMoves: true},
                {tag: "at the left edge: only the high label", low: 20, high: 24, lowMoves: false, highMoves: true},
                {tag: "at the right edge: only the low label", low: 16000, high: 20000, lowMoves: true,
                 highMoves: false},
                {tag: "far apart: neither", low: 100, high: 15000, lowMoves: false, highMoves: false},
            ]
        }

        function test_dualSliderLabelsMoveApartWhenClose(data) {
            const slider = create("DualHandleLogarithmicSlider.qml", {width: 600, height: 100, lowValue: data.low,
                                                                      highValue: data.high})
            const low = findChild(slider, "lowHandle").item
            const high = findChild(slider, "highHandle").item
            compare(low.labelCenterOffset < 0, data.lowMoves, "low " + low.labelCenterOffset)
            compare(high.labelCenterOffset > 0, data.highMoves, "high " + high.labelCenterOffset)
            if (data.lowMoves && data.highMoves)
                compare(high.labelCenterOffset, -low.labelCenterOffset)
        }

        function test_verticalDualSliderKeepsAMarginBetweenHandles() {
            const slider = create("VerticalLogarithmicDualSlider.qml", {width: 100, height: 500, lowValue: 100,
                                                                        highValue: 5000})
            const low = findChild(slider, "lowHandle")
            const high = findChild(slider, "highHandle")
            const centre = centreOf(low, slider)
            drag(slider, centre.x, centre.y, 0, -1000)
            compare(low.y, high.y + high.height + metrics.marginMedium)
            verify(slider.lowValue < slider.highValue)
        }

        function test_verticalDualSliderReadsBackWhereItPlaced_data() {
            return [
                {tag: "no margins", lowMargin: 0, highMargin: 0},
                {tag: "margins", lowMargin: 20, highMargin: 40},
            ]
        }

        function test_verticalDualSliderReadsBackWhereItPlaced(data) {
            const slider = create("VerticalLogarithmicDualSlider.qml", {width: 100, height: 500, lowValue: 100,
                                                                        highValue: 5000, lowMargin: data.lowMargin,
                                                                        highMargin: data.highMargin})
            const high = findChild(slider, "highHandle")
            const low = findChild(slider, "lowHandle")
            const centre = centreOf(high, slider)
            mousePress(slider, centre.x, centre.y)
            for (let step = 1; step <= 5; ++step)
                mouseMove(slider, centre.x, centre.y + step * 4)
            const dragged = {y: high.y, value: slider.highValue}
            verify(dragged.value < 5000)
            mouseRelease(slider, centre.x, centre.y + 20)
            fuzzyCompare(high.y, dragged.y, 0.01)
            compare(slider.highValue, dragged.value)
            // The untouched handle sits where its value places it.
            fuzzyCompare(slider.lowValue, 100, 0.01)
        }
    }
}
