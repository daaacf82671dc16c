import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0

// The strip's EQ block over the first input's real equaliser.
Item {
    id: scene

    width: 400
    height: 400

    // Reads back what the renderer drew for an item: grabbed, copied into an image, drawn on a canvas.
    Canvas {
        id: pixelReader

        function pixels(item) {
            let grabbed = false
            item.grabToImage(function(result) {
                grabImage.source = result.url
                grabbed = true
            })
            eqBlock.tryVerify(function() { return grabbed }, 2000, "the item is grabbed")
            const context = getContext("2d")
            context.clearRect(0, 0, width, height)
            context.drawImage(grabImage, 0, 0)
            const data = context.getImageData(0, 0, item.width, item.height).data
            return {
                pixel: function(x, y) {
                    const i = (Math.round(y) * item.width + Math.round(x)) * 4
                    return Qt.rgba(data[i] / 255, data[i + 1] / 255, data[i + 2] / 255, data[i + 3] / 255)
                }
            }
        }

        x: 200
        width: 200
        height: 200
        renderTarget: Canvas.Image

        Image {
            id: grabImage
            asynchronous: false
            cache: false
            visible: false
        }
    }

    TestCase {
        id: eqBlock
        name: "EqBlock"
        when: windowShown

        readonly property var channel: uiModel.session.channels.firstInputChannel()
        readonly property var passBand: channel.eq.passBand

        function cleanup() {
            passBand.highPassEnabled = false
            passBand.highPassFrequency = 20
            channel.eq.reset()
            channel.eq.enabled = false
        }

        function near(colour, expected) {
            return Math.abs(colour.r - expected.r) < 0.15 && Math.abs(colour.g - expected.g) < 0.15
                    && Math.abs(colour.b - expected.b) < 0.15
        }

        function distance(a, b) {
            return Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b)
        }

        // Whether a pixel nearer the curve's colour than the fill's lies within two pixels of y in column x
        // (the thin curve is smoothed into its neighbours).
        function curveAt(image, x, y, colour, fill) {
            for (let dy = -2; dy <= 2; ++dy) {
                const pixel = image.pixel(x, y + dy)
                if (distance(pixel, colour) < distance(pixel, fill))
                    return true
            }
            return false
        }

        function test_theCurveIsDrawn_data() {
            return [
                {tag: "flat and on", enabled: true, gain: 0},
                {tag: "flat and off", enabled: false, gain: 0},
                {tag: "band 1 raised by 12 dB", enabled: true, gain: 12}
            ]
        }

        // Drawn by the software renderer as the tests run: the graph must not need OpenGL.
        function test_theCurveIsDrawn(data) {
            channel.eq.enabled = data.enabled
            const band = channel.eq.bands.at(1)
            band.gain = data.gain
            const block = createBlock(channel.eq)
            block.shades = colors.selectedColors(Orvenna.StripTypeInput)
            block.shade = 3
            const graph = findChild(block, "eqGraph")
            compare(graph.width, block.width)
            compare(graph.height, block.height)
            const model = graph.graphModel
            compare(model.eqModel, channel.eq)
            const curveColour = data.enabled ? colors.lightText : colors.lightGrey
            const x = Math.round(model.xCoordinateForFrequency(band.frequency, graph.width, 50000, 8))
            const y = model.yCoordinateForGain(data.gain, graph.height, 22, -22)
            const fill = graph.fillColor
            tryVerify(function() { return curveAt(pixelReader.pixels(block), x, y, curveColour, fill) }, 2000,
                      "the curve passes through (" + x + ", " + y + ")")
            const image = pixelReader.pixels(block)
            verify(!curveAt(image, x, y - 8, curveColour, fill), "nothing of the curve above it")
            verify(near(image.pixel(x, graph.height - 3), fill), "the fill below it")
            verify(curveAt(image, 2, graph.height / 2, curveColour, fill), "the far left is flat")
        }

        function createBlock(eq) {
            const component = Qt.createComponent("qrc:/EQBlock.qml")
            compare(component.status, Component.Ready, component.errorString())
            const block = createTemporaryObject(component, scene, {eqObject: eq, width: metrics.stripWidth})
            verify(block)
            return block
        }

        function test_ctrlWheelMovesTheHighPass_data() {
            return [
                {tag: "off at 20 Hz, up: on at 21 Hz", enabled: false, frequency: 20, delta: 120,
                    modifiers: Qt.ControlModifier, expectEnabled: true, expectFrequency: 21},
                {tag: "off at 20 Hz, down: stays off at the bottom", enabled: false, frequency: 20, delta: -120,
                    modifiers: Qt.ControlModifier, expectEnabled: false, expectFrequency: 20},
                {tag: "on at 20 Hz, down: off", enabled: true, frequency: 20, delta: -120,
                    modifiers: Qt.ControlModifier, expectEnabled: false, expectFrequency: 20},
                {tag: "on at 100 Hz, up: 5 % higher, still on", enabled: true, frequency: 100, delta: 120,
                    modifiers: Qt.ControlModifier, expectEnabled: true, expectFrequency: 105},
                {tag: "off at 100 Hz, up: only the frequency", enabled: false, frequency: 100, delta: 120,
                    modifiers: Qt.ControlModifier, expectEnabled: false, expectFrequency: 105},
                {tag: "with Shift: ten steps", enabled: true, frequency: 100, delta: 120,
                    modifiers: Qt.ControlModifier | Qt.ShiftModifier, expectEnabled: true, expectFrequency: 150},
                {tag: "without Ctrl: nothing", enabled: false, frequency: 20, delta: 120,
                    modifiers: Qt.NoModifier, expectEnabled: false, expectFrequency: 20}
            ]
        }

        function test_ctrlWheelMovesTheHighPass(data) {
            passBand.highPassEnabled = data.enabled
            passBand.highPassFrequency = data.frequency
            const block = createBlock(channel.eq)
            mouseWheel(block, block.width / 2, block.height / 2, 0, data.delta, Qt.NoButton, data.modifiers)
            compare(passBand.highPassEnabled, data.expectEnabled)
            fuzzyCompare(passBand.highPassFrequency, data.expectFrequency, 0.01)
        }

        function test_highPassLabelShowsWhenOnOrActive_data() {
            return [
                {tag: "off", enabled: false, active: false, shown: false},
                {tag: "on", enabled: true, active: false, shown: true},
                {tag: "active block", enabled: false, active: true, shown: true}
            ]
        }

        function test_highPassLabelShowsWhenOnOrActive(data) {
            passBand.highPassEnabled = data.enabled
            const block = createBlock(channel.eq)
            block.active = data.active
            const label = findChild(block, "hpfLabel")
            compare(label.parent.visible, data.shown)
            block.showHpfLabel = false
            verify(!label.parent.visible)
        }

        function test_fillFollowsTheBlocksLook_data() {
            const shades = colors.selectedColors(Orvenna.StripTypeInput)
            return [
                {tag: "on", enabled: true, fill: shades[1]},
                {tag: "on, active", enabled: true, active: true, fill: shades[0]},
                {tag: "on, override", enabled: true, override: true, fill: Qt.lighter(colors.eqBlockLed, 2)},
                {tag: "off", enabled: false, fill: shades[3]},
                {tag: "off, active", enabled: false, active: true, fill: shades[2]},
                {tag: "off, override", enabled: false, override: true, fill: colors.eqBlockLed}
            ]
        }

        function test_fillFollowsTheBlocksLook(data) {
            channel.eq.enabled = data.enabled
            const block = createBlock(channel.eq)
            block.shades = colors.selectedColors(Orvenna.StripTypeInput)
            block.shade = 3
            block.active = !!data.active
            block.overrideColor = colors.eqBlockLed
            block.showOverrideColor = !!data.override
            compare(findChild(block, "eqGraph").fillColor, data.fill)
            compare(findChild(block, "eqGraph").curveColor, data.enabled ? colors.lightText : colors.lightGrey)
        }

        function test_marksFollowTheBlock() {
            const block = createBlock(channel.eq)
            verify(!findChild(block, "orderSwappedIcon").visible)
            block.eqDynOrderSwapped = true
            verify(findChild(block, "orderSwappedIcon").visible)
            verify(!findChild(block, "dynamicsIcon").visible)
            channel.eq.bands.at(1).dynamicsEnabled = true
            verify(findChild(block, "dynamicsIcon").visible)
            channel.eq.bands.at(1).dynamicsEnabled = false
        }

        function test_withoutEqualiserNothingHappens() {
            const block = createBlock(null)
            mouseWheel(block, block.width / 2, block.height / 2, 0, 120, Qt.NoButton, Qt.ControlModifier)
            verify(!findChild(block, "hpfLabel").parent.visible)
            compare(passBand.highPassFrequency, 20)
        }
    }

    TestCase {
        id: logLabel
        name: "LogSeriesLabel"
        when: windowShown

        function test_labelSitsOnTheLogAxis_data() {
            return [
                {tag: "lowest", time: 0.001, centre: 0},
                {tag: "middle", time: Math.sqrt(0.001), centre: 150},
                {tag: "highest", time: 1, centre: 300}
            ]
        }

        function test_labelSitsOnTheLogAxis(data) {
            const axis = createTemporaryQmlObject("import QtQuick 2.15; Item { width: 300; height: 20 }", scene)
            const component = Qt.createComponent("qrc:/LogSeriesLabelDelegate.qml")
            compare(component.status, Component.Ready, component.errorString())
            const label = createTemporaryObject(component, axis, {timeInSeconds: data.time, minValue: 0.001,
                                                                  maxValue: 1, text: "1 s"})
            fuzzyCompare(label.x + label.width / 2, data.centre, 0.5)
        }

        function test_delegateReadsTheTimeRole() {
            const axis = createTemporaryQmlObject("import QtQuick 2.15; Item { width: 300; height: 20;"
                                                  + " property alias labels: repeater;"
                                                  + " Repeater { id: repeater; model: ListModel {"
                                                  + " ListElement { timeInSeconds: 0.1 } } } }", scene)
            axis.labels.delegate = Qt.createComponent("qrc:/LogSeriesLabelDelegate.qml")
            compare(axis.labels.count, 1)
            const label = axis.labels.itemAt(0)
            label.minValue = 0.001
            label.maxValue = 1
            fuzzyCompare(label.timeInSeconds, 0.1, 0.0001)
            fuzzyCompare(label.x + label.width / 2, 200, 0.5)
        }
    }
}
