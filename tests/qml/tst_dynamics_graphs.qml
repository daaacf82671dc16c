import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0

// The transfer curve, the timing diagram, the knee buttons, the band selector and the mode tiles.
Item {
    id: scene

    width: 800
    height: 600


    // Makes one of the program's items by its resource name, with its size and properties.
    function make(test, file, properties) {
        const component = Qt.createComponent("qrc:/" + file)
        test.verify(component.status === Component.Ready, component.errorString())
        const item = test.createTemporaryObject(component, scene, properties || {})
        test.verify(item, file)
        return item
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "DynamicsCurve"
        when: windowShown

        // The canvas's own pixel: red and mostly opaque where the stroke passes.
        function isStroke(context, x, y) {
            const pixel = context.getImageData(x, y, 1, 1).data
            return pixel[0] > 150 && pixel[1] < 100 && pixel[3] > 100
        }

        function test_curveGeometry_data() {
            return [
                {tag: "compressor -20 dB, 4:1", settings: {compressorThreshold: -20, compressorRatio: 4},
                 on: [[2, 57], [20, 40], [38, 22], [50, 17], [58, 15]], off: [[50, 10], [20, 20], [58, 3]],
                 compressorX: 40, compressorY: 20},
                {tag: "ratio 1: the diagonal", settings: {compressorThreshold: -20, compressorRatio: 1},
                 on: [[10, 50], [30, 30], [50, 10]], off: [[50, 17], [10, 30]], compressorX: 40, compressorY: 20},
                {tag: "gate -40 dB, range -90", settings: {gateThreshold: -40, gateRange: -90},
                 on: [[20, 58], [20, 45], [30, 30], [50, 10]], off: [[5, 55], [10, 50], [20, 30]],
                 gateX: 20, gateY: 40},
                {tag: "knee 12 dB bends before the threshold", settings: {compressorThreshold: -20, compressorRatio: 4,
                 kneeLengthInDb: 12}, on: [[20, 40], [40, 22], [56, 16]], off: [[40, 17]], compressorX: 40, compressorY: 20}
            ]
        }

        function test_curveGeometry(data) {
            const curve = make(this, "DynamicsCurve.qml", Object.assign({width: 60, height: 60, color: "#ff0000"}, data.settings))
            if (data.compressorX !== undefined) {
                compare(curve.compressorThresholdX, data.compressorX)
                compare(curve.compressorThresholdY, data.compressorY)
            }
            if (data.gateX !== undefined) {
                compare(curve.gateThresholdX, data.gateX)
                compare(curve.gateThresholdY, data.gateY)
            }
            const canvas = findChild(curve, "curveCanvas")
            tryVerify(function() { return canvas.available }, 3000, "the canvas gets ready")
            const image = canvas.getContext("2d")
            tryVerify(function() { return isStroke(image, data.on[0][0], data.on[0][1]) }, 3000, "the curve is painted")
            for (const point of data.on)
                verify(isStroke(image, point[0], point[1]), "stroke at " + point)
            for (const point of data.off)
                verify(!isStroke(image, point[0], point[1]), "no stroke at " + point)
        }

        function test_defaultGateShowsNoGateSegment() {
            const curve = make(this, "DynamicsCurve.qml", {width: 60, height: 60, color: "#ff0000"})
            compare(curve.gateThresholdX, 0)
            compare(curve.gateThresholdY, 60)
        }
    }

    TestCase {
        name: "TimingGraph"
        when: windowShown

        function plain(text) {
            return text.replace(/<[^>]*>/g, "")
        }

        function test_shapesAndLabels_data() {
            return [
                {tag: "1 ms / 0 / 5 s", attack: 0.001, hold: 0, release: 5, holdWidth: 3,
                 texts: ["1.00 ms", "0.00 ms", "5 s"]},
                {tag: "equal thirds", attack: 0.05, hold: 0.05, release: 0.05, holdWidth: 292 / 3,
                 texts: ["50.0 ms", "50.0 ms", "50.0 ms"]},
                {tag: "all zero", attack: 0, hold: 0, release: 0, holdWidth: 3,
                 texts: ["0.00 ms", "0.00 ms", "0.00 ms"]}
            ]
        }

        function test_shapesAndLabels(data) {
            const graph = make(this, "TimingGraph.qml", {width: 300, height: 100, attackTime: data.attack,
                                                                holdTime: data.hold, releaseTime: data.release})
            fuzzyCompare(findChild(graph, "holdShape").width, data.holdWidth, 0.01)
            const release = findChild(graph, "releaseShape")
            compare(release.x + release.width, graph.width - 8, "the release fills to the right edge")
            compare(plain(findChild(graph, "attackLabel").text), data.texts[0])
            compare(plain(findChild(graph, "holdLabel").text), data.texts[1])
            compare(plain(findChild(graph, "releaseLabel").text), data.texts[2])
        }
    }

    TestCase {
        name: "KneeSelector"
        when: windowShown

        function test_clickEmitsTheRowsKnee_data() {
            return [
                {tag: "soft", row: "kneeSoft", knee: DynamicsProcessor.SoftKnee},
                {tag: "medium", row: "kneeMed", knee: DynamicsProcessor.MediumKnee},
                {tag: "hard", row: "kneeHard", knee: DynamicsProcessor.HardKnee}
            ]
        }

        function test_clickEmitsTheRowsKnee(data) {
            const selector = make(this, "KneeSelector.qml", {knee: -1})
            const spy = createTemporaryObject(spyComponent, scene, {target: selector, signalName: "kneeSelected"})
            const row = findChild(selector, data.row)
            mouseClick(row, 90, 25)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], data.knee)
            verify(!row.checked, "the selector only reports")
            selector.knee = data.knee
            verify(row.checked)
        }
    }

    TestCase {
        name: "MultiBandBandSelector"
        when: windowShown

        function test_bandsAndAllBands() {
            const selector = make(this, "MultiBandBandSelector.qml", {width: 100, bandsModel: [1, 2, 3]})
            waitForRendering(selector)
            const low = findChild(selector, "bandButton0")
            const high = findChild(selector, "bandButton2")
            verify(low.y > high.y, "band 1 at the bottom")
            verify(low.checked)
            mouseClick(findChild(selector, "allBandsButton"))
            verify(selector.allBandsMode)
            verify(!low.checked, "no band is checked in all-bands mode")
            mouseClick(high)
            verify(!selector.allBandsMode)
            compare(selector.band, 2)
            verify(high.checked)
        }
    }

    TestCase {
        name: "ModeSelection"
        when: windowShown

        property var switchedOn: []

        function cleanup() {
            for (const section of switchedOn)
                section.mode = MultiDynamics.SingleBandCompressor
            switchedOn = []
        }

        function useUpMultibandCompressors() {
            const channels = uiModel.session.channels
            for (let i = 0; channels.at(i) && consoleLimitMonitor.freeMultibandDynamicsCount > 0; ++i) {
                const channel = channels.at(i)
                if (channel.type !== Orvenna.StripTypeInput)
                    continue
                channel.multiDynamics.mode = MultiDynamics.MultiBandCompressor
                switchedOn.push(channel.multiDynamics)
            }
            compare(consoleLimitMonitor.freeMultibandDynamicsCount, 0)
        }

        function test_noFreeMultibandIgnoresClicks_data() {
            return [
                {tag: "another mode selected", mode: MultiDynamics.SingleBandCompressor},
                {tag: "on the channel that uses one", mode: MultiDynamics.MultiBandCompressor}
            ]
        }

        function test_noFreeMultibandIgnoresClicks(data) {
            useUpMultibandCompressors()
            const page = make(this, "MultiDynamicsModeSelectionView.qml", {width: 800, height: 600, mode: data.mode})
            const spy = createTemporaryObject(spyComponent, scene, {target: page, signalName: "modeSelected"})
            waitForRendering(page)
            const tile = findChild(page, "modeTile" + MultiDynamics.MultiBandCompressor)
            verify(!tile.enabled)
            compare(findChild(tile, "remainingText").text, "0 remaining")
            mouseClick(tile, tile.width / 2, tile.height / 2)
            compare(spy.count, 0)
            const single = findChild(page, "modeTile" + MultiDynamics.SingleBandCompressor)
            mouseClick(single, single.width / 2, single.height / 2)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], MultiDynamics.SingleBandCompressor)
        }

        function test_multibandTileWithRoomIsClickable() {
            verify(consoleLimitMonitor.freeMultibandDynamicsCount > 0)
            const page = make(this, "MultiDynamicsModeSelectionView.qml", {width: 800, height: 600, mode: MultiDynamics.SingleBandCompressor})
            const spy = createTemporaryObject(spyComponent, scene, {target: page, signalName: "modeSelected"})
            waitForRendering(page)
            const tile = findChild(page, "modeTile" + MultiDynamics.MultiBandCompressor)
            mouseClick(tile, tile.width / 2, tile.height / 2)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], MultiDynamics.MultiBandCompressor)
            verify(!findChild(page, "modeTile" + MultiDynamics.DeEsser), "no de-esser tile")
        }

        function test_keyedTilesReportTheirModes_data() {
            return [
                {tag: "compressor", mode: KeyedDynamics.KeyedCompressor},
                {tag: "gate", mode: KeyedDynamics.Gate},
                {tag: "ducker", mode: KeyedDynamics.Ducker}
            ]
        }

        function test_keyedTilesReportTheirModes(data) {
            const page = make(this, "KeyedDynamicsModeSelectionView.qml", {width: 800, height: 600, mode: KeyedDynamics.Gate})
            const spy = createTemporaryObject(spyComponent, scene, {target: page, signalName: "modeSelected"})
            waitForRendering(page)
            const tile = findChild(page, "modeTile" + data.mode)
            compare(tile.selected, data.mode === KeyedDynamics.Gate)
            mouseClick(tile, tile.width / 2, tile.height / 2)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], data.mode)
        }
    }
}
