import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0
import orvenna 1.0

// The Dynamics 1 view on real channels, opened by the console window's opener.
Item {
    id: root

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    Component {
        id: windowLoader
        Loader {
            source: "qrc:/Window.qml"
            width: root.width
            height: root.height
            focus: true
        }
    }

    TestCase {
        name: "MultiDynamicsView"
        when: windowShown

        readonly property var channels: uiModel.session.channels
        property var inputs: []
        property var win: null

        function initTestCase() {
            for (let i = 0; channels.at(i); ++i) {
                if (channels.at(i).type === Orvenna.StripTypeInput)
                    inputs.push(channels.at(i))
            }
            verify(inputs.length > 4)
        }

        function init() {
            const host = createTemporaryObject(windowLoader, root)
            verify(host.status === Loader.Ready, "the console window loads")
            win = host.item
        }

        // The last window's channel view may still be building its strips; let it finish first.
        function cleanupTestCase() { wait(1000) }

        function cleanup() {
            uiModel.selectChannel(null)
            for (const channel of inputs) {
                if (channel.multiDynamics.mode !== MultiDynamics.SingleBandCompressor)
                    channel.multiDynamics.clear()
                for (const band of channel.multiDynamics.multiBandProcessors)
                    band.listen = false
            }
            win = null
        }

        function openOn(channel) {
            uiModel.selectChannel(channel)
            const view = win.openMultiDynamicsView()
            verify(view, "the view opens")
            tryCompare(view, "viewStatus", ViewStatus.Active)
            waitForRendering(view)
            compare(view.channel, channel)
            compare(view.dynamicsModel, channel.multiDynamics)
            return view
        }

        function openThreeBand(channel) {
            channel.multiDynamics.mode = MultiDynamics.MultiBandCompressor
            return openOn(channel)
        }

        function rotary(view, number) {
            const loader = findChild(findChild(view, "rotaries"), "indicatorLoader" + number)
            verify(loader && loader.item)
            return loader.item
        }

        function action(view, name) {
            for (let i = 0; i < view.topBarActions.length; ++i) {
                if (view.topBarActions[i].objectName === name)
                    return view.topBarActions[i]
            }
            return null
        }

        function allBands(view) {
            mouseClick(findChild(view, "allBandsButton"))
            verify(view.allBandsMode)
            waitForRendering(view)
        }

        function test_allBandsGainMovesOnlyWhileNoBandIsAtALimit_data() {
            return [
                {tag: "up with one band at 40 dB", gains: [10, 40, 20], change: 1, expected: [10, 40, 20]},
                {tag: "down with one band at 0 dB", gains: [0, 5, 20], change: -1, expected: [0, 5, 20]},
                {tag: "up, none at a limit", gains: [10, 20, 30], change: 1, expected: [10.2, 20.2, 30.2]},
                {tag: "down with one band at 40 dB", gains: [10, 40, 20], change: -5, expected: [9, 39, 19]}
            ]
        }

        function test_allBandsGainMovesOnlyWhileNoBandIsAtALimit(data) {
            const section = inputs[0].multiDynamics
            const view = openThreeBand(inputs[0])
            allBands(view)
            const bands = section.multiBandProcessors
            for (let i = 0; i < 3; ++i)
                bands[i].gain = data.gains[i]
            const gain = rotary(view, 3)
            verify(Qt.colorEqual(gain.color, "yellow"))
            gain.primaryControlChanged(data.change)
            for (let i = 0; i < 3; ++i)
                fuzzyCompare(bands[i].gain, data.expected[i], 0.0001)
        }

        function test_allBandsRatioScalesEachBand() {
            const section = inputs[0].multiDynamics
            const view = openThreeBand(inputs[0])
            allBands(view)
            const bands = section.multiBandProcessors
            bands[0].ratio = 2
            bands[1].ratio = 8
            bands[2].ratio = 3
            rotary(view, 2).primaryControlChanged(3)
            fuzzyCompare(bands[0].ratio, 2.2, 0.0001)
            fuzzyCompare(bands[1].ratio, 8.8, 0.0001)
            fuzzyCompare(bands[2].ratio, 3.3, 0.0001)
        }

        function test_allBandsThresholdAndCrossover() {
            const section = inputs[0].multiDynamics
            const view = openThreeBand(inputs[0])
            allBands(view)
            const bands = section.multiBandProcessors
            for (const band of bands)
                band.threshold = -30
            rotary(view, 1).primaryControlChanged(5)
            for (const band of bands)
                fuzzyCompare(band.threshold, -29, 0.0001)
            section.passBand.highPassFrequency = 400
            const crossover = rotary(view, 4)
            crossover.primaryControlChanged(2)
            fuzzyCompare(section.passBand.highPassFrequency, 420, 1)
        }

        function test_copyBeyondTheMultibandLimitIsReportedOnce() {
            const source = inputs[0]
            const targets = [inputs[1], inputs[2], inputs[3]]
            source.multiDynamics.mode = MultiDynamics.MultiBandCompressor
            for (let i = 4; i < inputs.length && consoleLimitMonitor.freeMultibandDynamicsCount > 1; ++i)
                inputs[i].multiDynamics.mode = MultiDynamics.MultiBandCompressor
            compare(consoleLimitMonitor.freeMultibandDynamicsCount, 1)

            const view = openOn(source)
            const notifications = NotificationCenter.notifications
            const before = notifications.rowCount()
            action(view, "copyAction").trigger()
            const picker = findChild(win, "viewStack").topView()
            for (const target of targets)
                verify(picker.addItem(target))
            findChild(picker, "okButton").clicked(null)
            compare(notifications.rowCount(), before + 1, "one notification")
            const notification = notifications.data(notifications.index(0, 0), 257)
            compare(notification.title, "Failed to copy Multiband Dynamics")
            compare(notification.description, "Multiband Compressor limit reached, unable to copy to:\n"
                    + targets[1].name + ", " + targets[2].name)
            compare(targets[0].multiDynamics.mode, MultiDynamics.MultiBandCompressor)
            compare(targets[1].multiDynamics.mode, MultiDynamics.SingleBandCompressor)
        }

        function test_switchingToASingleBandChannelLeavesAllBands() {
            inputs[1].multiDynamics.mode = MultiDynamics.SingleBandCompressor
            const view = openThreeBand(inputs[0])
            allBands(view)
            uiModel.selectChannel(inputs[1])
            compare(view.dynamicsModel, inputs[1].multiDynamics)
            verify(!view.allBandsMode)
            verify(!findChild(view, "bandSelector").allBandsMode)
        }

        function test_modeChangeLeavesAllBands() {
            const view = openThreeBand(inputs[0])
            allBands(view)
            inputs[0].multiDynamics.mode = MultiDynamics.SingleBandCompressor
            verify(!findChild(view, "bandSelector").allBandsMode)
        }

        function test_leavingSwitchesEveryListenOff() {
            const view = openThreeBand(inputs[0])
            for (const band of inputs[0].multiDynamics.multiBandProcessors)
                band.listen = true
            view.closeView()
            tryVerify(function() {
                return inputs[0].multiDynamics.multiBandProcessors.every(band => !band.listen)
            })
        }

        function test_changingChannelSwitchesListenOffOnTheOldOnly() {
            const view = openThreeBand(inputs[0])
            inputs[0].multiDynamics.multiBandProcessors[1].listen = true
            inputs[1].multiDynamics.multiBandProcessors[1].listen = true
            uiModel.selectChannel(inputs[1])
            verify(!inputs[0].multiDynamics.multiBandProcessors[1].listen)
            verify(inputs[1].multiDynamics.multiBandProcessors[1].listen)
        }

        function test_currentBandByMode_data() {
            return [
                {tag: "single band", mode: MultiDynamics.SingleBandCompressor, band: "singleBandProcessor",
                 title: "Compressor"},
                {tag: "three bands", mode: MultiDynamics.MultiBandCompressor, band: "", title: "MultiBand Comp"}
            ]
        }

        function test_currentBandByMode(data) {
            const section = inputs[0].multiDynamics
            section.mode = data.mode
            const view = openOn(inputs[0])
            const expected = data.band ? section[data.band] : section.multiBandProcessors[view.selectedBand]
            compare(view.currentBand, expected)
            compare(view.title, data.title)
            compare(findChild(view, "compressorPanel").band, expected)
            expected.threshold = -30
            rotary(view, 1).primaryControlChanged(5)
            fuzzyCompare(expected.threshold, -29, 0.0001)
            compare(findChild(view, "crossover").visible, data.band === "")
            compare(findChild(view, "attackSlider").visible, data.band !== "")
        }

        function test_bandButtonsSelectTheBand() {
            const section = inputs[0].multiDynamics
            const view = openThreeBand(inputs[0])
            mouseClick(findChild(view, "bandButton2"))
            compare(view.currentBand, section.multiBandProcessors[2])
            compare(view.titleColor, colors.multiband3)
            findChild(view, "crossover").lowControlClicked()
            compare(view.currentBand, section.multiBandProcessors[0])
        }

        function test_listenButtonsInThreeBands_data() {
            return [
                {tag: "low", button: "listenButton1", band: 0},
                {tag: "mid", button: "listenButton2", band: 1},
                {tag: "high", button: "listenButton3", band: 2}
            ]
        }

        function test_listenButtonsInThreeBands(data) {
            const bands = inputs[0].multiDynamics.multiBandProcessors
            const view = openThreeBand(inputs[0])
            const button = findChild(findChild(view, "compressorPanel"), data.button)
            verify(button.visible)
            mouseClick(button)
            for (let i = 0; i < 3; ++i)
                compare(bands[i].listen, i === data.band)
            verify(button.on)
        }

        function test_singleBandHasNoListenButton() {
            inputs[0].multiDynamics.mode = MultiDynamics.SingleBandCompressor
            const view = openOn(inputs[0])
            verify(!findChild(findChild(view, "compressorPanel"), "listenButton1").visible)
        }

        function test_allBandsListenButtonsAreIndependent() {
            const bands = inputs[0].multiDynamics.multiBandProcessors
            const view = openThreeBand(inputs[0])
            allBands(view)
            const panel = findChild(view, "allBandsPanel")
            mouseClick(findChild(findChild(panel, "bandCell2"), "listenButton"))
            mouseClick(findChild(findChild(panel, "bandCell0"), "listenButton"))
            verify(bands[0].listen)
            verify(!bands[1].listen)
            verify(bands[2].listen)
            mouseClick(findChild(findChild(panel, "bandCell0"), "listenButton"))
            verify(!bands[0].listen)
            verify(bands[2].listen)
        }

        function test_thresholdHandleDrag_data() {
            return [
                {tag: "top: 0 dB", where: "top", expected: 0},
                {tag: "bottom: -60 dB", where: "bottom", expected: -60}
            ]
        }

        function test_thresholdHandleDrag(data) {
            inputs[0].multiDynamics.mode = MultiDynamics.SingleBandCompressor
            const band = inputs[0].multiDynamics.singleBandProcessor
            band.threshold = -30
            const view = openOn(inputs[0])
            const panel = findChild(view, "compressorPanel")
            const curve = findChild(panel, "curve")
            const handle = findChild(curve, "thresholdHandle")
            const area = findChild(view, "thresholdDragArea")
            compare(handle.x, curve.width - handle.y - 2 * handle.width, "on the diagonal")
            const start = area.mapFromItem(curve, curve.width / 2, curve.height / 2)
            const end = area.mapFromItem(curve, curve.width / 2, data.where === "top" ? -200 : curve.height + 200)
            mousePress(area, start.x, start.y)
            mouseMove(area, end.x, end.y)
            fuzzyCompare(band.threshold, data.expected, 0.01)
            compare(handle.x, curve.width - handle.y - 2 * handle.width, "still on the diagonal")
            mouseRelease(area, end.x, end.y)
            fuzzyCompare(band.threshold, data.expected, 0.01)
        }

        // The "7:1" mark sits at the slider's middle, where the handle of a ratio of sqrt(50) is.
        function test_ratioSliderMiddleIsAboutSevenToOne() {
            inputs[0].multiDynamics.mode = MultiDynamics.SingleBandCompressor
            const band = inputs[0].multiDynamics.singleBandProcessor
            band.ratio = Math.sqrt(50)
            const view = openOn(inputs[0])
            const slider = findChild(view, "ratioSlider")
            const handle = findChild(slider, "handle")
            const mark = findChild(slider, "middleMark")
            compare(mark.text, "7:1")
            const handleCentre = slider.mapFromItem(handle, 0, handle.height / 2).y
            const markCentre = slider.mapFromItem(mark, 0, mark.height / 2).y
            fuzzyCompare(handleCentre, markCentre, 2)
        }

        function whole(item, area, what) {
            const box = item.mapToItem(area, 0, 0)
            verify(box.x >= -0.5 && box.x + item.width <= area.width + 0.5 && box.y >= -0.5
                   && box.y + item.height <= area.height + 0.5,
                   what + " whole inside: " + box + " " + item.width + "x" + item.height + " in "
                   + area.width + "x" + area.height)
        }

        function apart(a, b, area, what) {
            const p = a.mapToItem(area, 0, 0), q = b.mapToItem(area, 0, 0)
            verify(p.x + a.width <= q.x || q.x + b.width <= p.x || p.y + a.height <= q.y || q.y + b.height <= p.y,
                   what + ": " + p + " " + a.width + "x" + a.height + " against " + q + " " + b.width + "x" + b.height)
        }

        // The ratio and gain sliders keep their end labels, mid marks and titles whole, inside their
        // panels and clear of the handle and its value at either end; the reduction scale stays whole
        // inside the graph.
        function test_compressorLabelsWholeAndClear() {
            inputs[0].multiDynamics.mode = MultiDynamics.SingleBandCompressor
            inputs[0].multiDynamics.singleBandProcessor.ratio = 3
            const view = openOn(inputs[0])
            const ratioValue = findChild(findChild(view, "ratioSlider"), "valueLabel")
            compare(ratioValue.valueText + ratioValue.unitText + ratioValue.suffixText, "3.0 : 1",
                    "the ratio reads as its rotary")
            for (const name of ["ratioSlider", "gainSlider"]) {
                const slider = findChild(view, name)
                const handle = findChild(slider, "handle")
                const value = findChild(handle, "valueLabel")
                const labels = [findChild(slider, "minLabel"), findChild(slider, "maxLabel"),
                                findChild(slider, "titleLabel"), findChild(slider, "middleMark")]
                for (const distance of [-2 * slider.height, 2 * slider.height]) {
                    const start = handle.mapToItem(view, handle.width / 2, handle.height / 2)
                    mousePress(view, start.x, start.y)
                    for (let step = 1; step <= 5; ++step)
                        mouseMove(view, start.x, start.y + distance * step / 5)
                    mouseRelease(view, start.x, start.y + distance)
                    for (const label of labels) {
                        whole(label, slider, name + " " + label.text)
                        apart(label, handle, slider, name + " " + label.text + " and the handle")
                        apart(label, value, slider, name + " " + label.text + " and the value")
                    }
                    whole(value, slider, name + " value " + value.valueText)
                }
            }
            const graph = findChild(view, "graphArea")
            const curve = findChild(graph, "curve")
            for (let i = 0; i < 4; ++i)
                whole(findChild(graph, "reductionLabel" + i), graph, "reduction label " + i)
            whole(curve, graph, "the curve")
        }

        // Behind the crossover the spectrum of the two analysers the view points at the channel shows,
        // each band's part in its colour.
        function test_crossoverShowsTheChannelsSpectrum() {
            const view = openThreeBand(inputs[0])
            const spectrogram = findChild(view, "crossoverSpectrogram")
            verify(spectrogram.visible && spectrogram.width > 0 && spectrogram.height > 0)
            compare(spectrogram.leftSpectrogram, uiModel.spectrumAnalyzerLeft)
            compare(spectrogram.rightSpectrogram, uiModel.spectrumAnalyzerRight)
            verify(uiModel.spectrumAnalyzerLeft.source !== null, "the analysers measure the channel")
            inputs[0].multiDynamics.enabled = true
            verify(Qt.colorEqual(spectrogram.lowColor, colors.multiband1))
            verify(Qt.colorEqual(spectrogram.midColor, colors.multiband2))
            verify(Qt.colorEqual(spectrogram.highColor, colors.multiband3))
            inputs[0].multiDynamics.enabled = false
        }

        function test_kneeButtonsWriteTheKnee() {
            inputs[0].multiDynamics.mode = MultiDynamics.SingleBandCompressor
            const band = inputs[0].multiDynamics.singleBandProcessor
            const view = openOn(inputs[0])
            const knee = findChild(view, "kneeHard")
            mouseClick(knee, 25, 25)
            compare(band.knee, DynamicsProcessor.HardKnee)
            compare(band.kneeInDb, 0)
        }

        function test_modePageWritesTheMode() {
            inputs[0].multiDynamics.mode = MultiDynamics.SingleBandCompressor
            const view = openOn(inputs[0])
            action(view, "modeAction").trigger()
            const page = findChild(view, "modePage")
            verify(page.visible)
            const tile = findChild(page, "modeTile" + MultiDynamics.MultiBandCompressor)
            mouseClick(tile, tile.width / 2, tile.height / 2)
            compare(inputs[0].multiDynamics.mode, MultiDynamics.MultiBandCompressor)
            verify(!page.visible)
        }

        function test_navigation_data() {
            return [
                {tag: "previous", button: "previousButton", name: "Equaliser"},
                {tag: "next", button: "nextButton", name: "Dynamics 2"}
            ]
        }

        function test_navigation(data) {
            const view = openOn(inputs[0])
            findChild(view, data.button).clicked(null)
            compare(findChild(win, "viewStack").topViewName(), data.name)
        }

        function test_crossoverFollowsTheSlider() {
            const section = inputs[0].multiDynamics
            const view = openThreeBand(inputs[0])
            const crossover = findChild(view, "crossover")
            crossover.lowValue = 300
            compare(section.passBand.highPassFrequency, 300)
            crossover.highValue = 4000
            compare(section.passBand.lowPassFrequency, 4000)
            crossover.highControlClicked()
            compare(view.selectedBand, 2)
        }

        function test_analysersFollowThePreInsertAndAreReleased() {
            const view = openOn(inputs[0])
            const insert = inputs[0].preInsert
            verify(!insert.enabled)
            compare(uiModel.spectrumAnalyzerLeft.source, insert.sendSource.leftSocket)
            compare(uiModel.spectrumAnalyzerRight.source, insert.sendSource.rightSocket)
            view.closeView()
            tryCompare(uiModel.spectrumAnalyzerLeft, "source", null)
            compare(uiModel.spectrumAnalyzerRight.source, null)
        }

        function test_everyChannelKindOpensWithoutWarnings() {
            const seen = {}
            for (let i = 0; channels.at(i); ++i) {
                const channel = channels.at(i)
                if (seen[channel.type])
                    continue
                seen[channel.type] = true
                uiModel.selectChannel(channel)
                const view = win.openMultiDynamicsView()
                verify(view, "opens for strip type " + channel.type)
                wait(0)
                if (view.viewStatus !== ViewStatus.Cached)
                    view.closeView()
            }
            uiModel.selectChannel(null)
            const empty = win.openMultiDynamicsView()
            verify(empty)
            compare(empty.currentBand, null)
        }
    }
}
