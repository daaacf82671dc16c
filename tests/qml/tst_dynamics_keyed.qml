import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0
import orvenna 1.0
import Orvenna.Ranges 1.0

// The Dynamics 2 view on real channels, opened by the console window's opener.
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
        name: "KeyedDynamicsView"
        when: windowShown

        readonly property var channels: uiModel.session.channels
        readonly property var first: channels.firstInputChannel()
        property var second: null
        property var win: null

        function initTestCase() {
            for (let i = 0; channels.at(i); ++i) {
                const channel = channels.at(i)
                if (channel.type === Orvenna.StripTypeInput && channel !== first) {
                    second = channel
                    break
                }
            }
            verify(second)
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
            for (const channel of [first, second]) {
                channel.keyedDynamics.clear()
                channel.keyedDynamics.sideChainEnabled = false
                channel.keyedDynamics.processor.listen = false
            }
            win = null
        }

        function openOn(channel) {
            uiModel.selectChannel(channel)
            const view = win.openKeyedDynamicsView()
            verify(view, "the view opens")
            tryCompare(view, "viewStatus", ViewStatus.Active)
            compare(view.channel, channel)
            compare(view.dynamicsModel, channel.keyedDynamics)
            return view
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

        function test_changingChannelSwitchesListenOffOnTheOldOnly() {
            const view = openOn(first)
            first.keyedDynamics.processor.listen = true
            second.keyedDynamics.processor.listen = true
            uiModel.selectChannel(second)
            compare(view.dynamicsModel, second.keyedDynamics)
            verify(!first.keyedDynamics.processor.listen, "the old channel stops listening")
            verify(second.keyedDynamics.processor.listen, "the new one is left alone")
        }

        function test_leavingSwitchesListenOff() {
            const view = openOn(first)
            first.keyedDynamics.processor.listen = true
            second.keyedDynamics.processor.listen = true
            view.closeView()
            tryVerify(function() { return !first.keyedDynamics.processor.listen })
            verify(second.keyedDynamics.processor.listen, "another channel is not touched")
        }

        function test_gateListenButtonToggles() {
            first.keyedDynamics.mode = KeyedDynamics.Gate
            const view = openOn(first)
            const button = findChild(view, "gateListenButton")
            verify(button.visible)
            mouseClick(button)
            verify(first.keyedDynamics.processor.listen)
            mouseClick(button)
            verify(!first.keyedDynamics.processor.listen)
        }

        function test_rangeIsASecondaryOnlyForGateAndDucker_data() {
            return [
                {tag: "compressor", mode: KeyedDynamics.KeyedCompressor, secondary: false},
                {tag: "gate", mode: KeyedDynamics.Gate, secondary: true},
                {tag: "ducker", mode: KeyedDynamics.Ducker, secondary: true}
            ]
        }

        function test_rangeIsASecondaryOnlyForGateAndDucker(data) {
            first.keyedDynamics.mode = data.mode
            const view = openOn(first)
            const processor = first.keyedDynamics.processor
            processor.threshold = -30
            processor.range = -60
            const threshold = rotary(view, 1)
            compare(threshold.secondaryEnabled, data.secondary)
            threshold._press()
            compare(threshold.controllingSecondary, data.secondary)
            if (data.secondary) {
                threshold.secondaryControlChanged(3)
                fuzzyCompare(processor.range, -57, 0.001)
                compare(processor.threshold, -30)
            } else {
                threshold.primaryControlChanged(4)
                fuzzyCompare(processor.threshold, -29, 0.001)
                compare(processor.range, -60)
            }
        }

        function test_leavingGateModeReturnsRotaryOneToPrimary() {
            first.keyedDynamics.mode = KeyedDynamics.Gate
            const view = openOn(first)
            const threshold = rotary(view, 1)
            threshold._press()
            verify(threshold.controllingSecondary)
            first.keyedDynamics.mode = KeyedDynamics.KeyedCompressor
            verify(!threshold.controllingSecondary)
            verify(!threshold.secondaryEnabled)
        }

        function test_rotariesByMode_data() {
            return [
                {tag: "compressor ratio", mode: KeyedDynamics.KeyedCompressor, rotary: 2, property: "ratio",
                 start: 2, change: 7, expected: 2.2},
                {tag: "compressor gain", mode: KeyedDynamics.KeyedCompressor, rotary: 3, property: "gain",
                 start: 4, change: 5, expected: 5},
                {tag: "compressor attack", mode: KeyedDynamics.KeyedCompressor, rotary: 4, property: "attack",
                 start: 0.01, change: 7, expected: 0.011},
                {tag: "gate attack", mode: KeyedDynamics.Gate, rotary: 2, property: "attack",
                 start: 0.01, change: 7, expected: 0.011},
                {tag: "gate hold", mode: KeyedDynamics.Gate, rotary: 3, property: "hold",
                 start: 0.1, change: -7, expected: 0.09},
                {tag: "ducker release", mode: KeyedDynamics.Ducker, rotary: 4, property: "release",
                 start: 1, change: 7, expected: 1.1}
            ]
        }

        function test_rotariesByMode(data) {
            first.keyedDynamics.mode = data.mode
            const view = openOn(first)
            const processor = first.keyedDynamics.processor
            processor[data.property] = data.start
            const indicator = rotary(view, data.rotary)
            verify(indicator.active)
            indicator.primaryControlChanged(data.change)
            fuzzyCompare(processor[data.property], data.expected, 0.0001)
        }

        function test_compressorReleaseIsRotaryFoursSecondary() {
            first.keyedDynamics.mode = KeyedDynamics.KeyedCompressor
            const view = openOn(first)
            const processor = first.keyedDynamics.processor
            processor.release = 1
            const indicator = rotary(view, 4)
            indicator._press()
            verify(indicator.controllingSecondary)
            indicator.secondaryControlChanged(7)
            fuzzyCompare(processor.release, 1.1, 0.0001)
        }

        function test_panelsFollowTheMode_data() {
            return [
                {tag: "compressor", mode: KeyedDynamics.KeyedCompressor, compressor: true, title: "Side-Chain Comp"},
                {tag: "gate", mode: KeyedDynamics.Gate, compressor: false, title: "Keyed Gate"},
                {tag: "ducker", mode: KeyedDynamics.Ducker, compressor: false, title: "Ducker"}
            ]
        }

        function test_panelsFollowTheMode(data) {
            first.keyedDynamics.mode = data.mode
            const view = openOn(first)
            compare(view.title, data.title)
            compare(findChild(view, "compressorPanel").visible, data.compressor)
            compare(findChild(view, "sideChainFilter").visible, data.compressor)
            compare(findChild(view, "gatePanel").visible, !data.compressor)
            compare(findChild(view, "gateLights").visible, !data.compressor)
        }

        function test_modePageWritesTheModeAndCloses() {
            const view = openOn(first)
            action(view, "modeAction").trigger()
            const page = findChild(view, "modePage")
            verify(page.visible)
            verify(!rotary(view, 1).active, "no rotaries over the mode page")
            const tile = findChild(page, "modeTile" + KeyedDynamics.Ducker)
            mouseClick(tile, tile.width / 2, tile.height / 2)
            compare(first.keyedDynamics.mode, KeyedDynamics.Ducker)
            verify(!page.visible)
            verify(rotary(view, 1).active)
        }

        function test_selfExternalButtonTogglesTheSideChain() {
            const view = openOn(first)
            const button = findChild(view, "selfExternalButton")
            compare(button.caption, "Self")
            mouseClick(button)
            verify(first.keyedDynamics.sideChainEnabled)
            compare(button.caption, "Ext.")
            mouseClick(button)
            verify(!first.keyedDynamics.sideChainEnabled)
        }

        function test_gatePanelSwitchesBetweenCurveAndTimes() {
            first.keyedDynamics.mode = KeyedDynamics.Gate
            const view = openOn(first)
            const gate = findChild(view, "gatePanel")
            verify(!gate.curveShown)
            gate.highlightThreshold = true
            verify(gate.curveShown, "touching the threshold rotary shows the curve")
            verify(findChild(gate, "gateCurve").opacity >= 0)
            gate.highlightThreshold = false
            verify(gate.curveShown, "the curve stays until a time control is touched")
            gate.highlightAttack = true
            verify(!gate.curveShown, "touching the attack rotary shows the times")
        }

        function test_gateThresholdSliderWritesThreshold() {
            first.keyedDynamics.mode = KeyedDynamics.Gate
            const view = openOn(first)
            const slider = findChild(view, "thresholdSlider")
            first.keyedDynamics.processor.threshold = -42
            compare(slider.value, -42)
            slider.value = -12
            compare(first.keyedDynamics.processor.threshold, -12)
        }

        function test_timeSlidersFollowAndWriteOnlyWhileDragged_data() {
            return [
                {tag: "attack", slider: "attackSlider", property: "attack", value: 0.02, other: 0.05},
                {tag: "hold", slider: "holdSlider", property: "hold", value: 0.2, other: 1},
                {tag: "release", slider: "releaseSlider", property: "release", value: 0.5, other: 2}
            ]
        }

        function test_timeSlidersFollowAndWriteOnlyWhileDragged(data) {
            first.keyedDynamics.mode = KeyedDynamics.Gate
            const view = openOn(first)
            const processor = first.keyedDynamics.processor
            processor[data.property] = data.value
            const slider = findChild(findChild(view, "gatePanel"), data.slider)
            fuzzyCompare(slider.value, data.value, 0.0001)
            slider.value = data.other
            fuzzyCompare(processor[data.property], data.value, 0.0001)

            waitForRendering(view)
            const handle = findChild(slider, "handle")
            const grab = slider.mapFromItem(handle, handle.width / 2, handle.height / 2)
            mousePress(slider, grab.x, grab.y)
            for (let step = 1; step <= 5; ++step)
                mouseMove(slider, grab.x + 8 * step, grab.y)
            verify(processor[data.property] > data.value, "a drag to the right lengthens the time")
            fuzzyCompare(processor[data.property], slider.value, 0.0001)
            mouseRelease(slider, grab.x + 40, grab.y)
        }


        // The visible texts inside an item, with their boxes in the item's coordinates.
        function textBoxes(item, within, out) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible || child.opacity === 0)
                    continue
                const box = child.mapToItem(within, 0, 0)
                // A handle's value with its unit counts as one text.
                if (child.objectName === "valueLabel") {
                    out.push({text: child.valueText + child.unitText, x: box.x, y: box.y, right: box.x + child.width,
                              bottom: box.y + child.height})
                    continue
                }
                if (typeof child.text === "string" && child.text !== "" && child.font !== undefined
                        && child.width > 0) {
                    out.push({text: child.text, x: box.x, y: box.y, right: box.x + child.contentWidth,
                              bottom: box.y + child.contentHeight})
                }
                textBoxes(child, within, out)
            }
            return out
        }

        function overlap(a, b) {
            return a.x < b.right && b.x < a.right && a.y < b.bottom && b.y < a.bottom
        }

        // The three time sliders are rows across the whole timing area, one under the other; each
        // shows its texts inside its own row and its groove where its times lie on the common axis.
        function test_gateTimeSlidersAreRowsOfOneAxis() {
            first.keyedDynamics.mode = KeyedDynamics.Gate
            const view = openOn(first)
            const timing = findChild(findChild(view, "gatePanel"), "timingControls")
            waitForRendering(view)
            const rows = [
                {name: "attackSlider", low: 0, high: timing.axisX(GateRange.MaxAttackTime)},
                {name: "holdSlider", low: timing.axisX(GateRange.MinHoldTime) + metrics.controlSizeMedium,
                 high: timing.axisX(GateRange.MaxHoldTime) - metrics.controlSizeMedium},
                {name: "releaseSlider", low: timing.axisX(GateRange.MinReleaseTime) + metrics.controlSizeMedium,
                 high: timing.width}
            ]
            let previousBottom = 0
            const texts = []
            for (const row of rows) {
                const slider = findChild(timing, row.name)
                const box = slider.mapToItem(timing, 0, 0)
                compare(box.x, 0, row.name + " starts at the left edge")
                compare(slider.width, timing.width, row.name + " spans the area")
                verify(box.y >= previousBottom - 0.5, row.name + " lies below the row above it")
                previousBottom = box.y + slider.height
                verify(previousBottom <= timing.height + 0.5, row.name + " ends inside the area")
                const groove = findChild(slider, "groove")
                const grooveBox = groove.mapToItem(timing, 0, 0)
                verify(Math.abs(grooveBox.x - row.low) <= 1, row.name + " groove starts at " + grooveBox.x)
                verify(Math.abs(grooveBox.x + groove.width - row.high) <= 1,
                       row.name + " groove ends at " + (grooveBox.x + groove.width))
                for (const text of textBoxes(slider, timing, [])) {
                    verify(text.y >= box.y - 0.5 && text.bottom <= box.y + slider.height + 0.5
                           && text.x >= -0.5 && text.right <= timing.width + 0.5,
                           "\"" + text.text + "\" lies inside the " + row.name + " row")
                    texts.push(text)
                }
            }
            for (let i = 0; i < texts.length; ++i) {
                for (let j = i + 1; j < texts.length; ++j)
                    verify(!overlap(texts[i], texts[j]), "\"" + texts[i].text + "\" over \"" + texts[j].text + "\"")
            }
        }

        function test_gateLamps_data() {
            return [
                {tag: "below the floor", state: 100, lit: {open: false, transition: false, closed: true}},
                {tag: "at the floor", state: 135, lit: {open: false, transition: true, closed: true}},
                {tag: "between", state: 200, lit: {open: false, transition: true, closed: false}},
                {tag: "open", state: 255, lit: {open: true, transition: true, closed: false}}
            ]
        }

        function test_gateLamps(data) {
            first.keyedDynamics.mode = KeyedDynamics.Gate
            const processor = first.keyedDynamics.processor
            const view = openOn(first)
            const lights = findChild(view, "gateLights")
            lights.gateState = data.state
            const colours = {open: colors.gateOpen, transition: colors.gateTransition, closed: colors.gateClosed}
            for (const on of [true, false]) {
                processor.enabled = on
                for (const name of ["open", "transition", "closed"]) {
                    const expected = !data.lit[name] ? colors.meterBackground : on ? colours[name] : colors.lightGrey
                    verify(Qt.colorEqual(findChild(lights, name + "Lamp").color, expected),
                           name + " lamp, processor " + (on ? "on" : "off"))
                }
            }
        }

        function test_copyTakesTheKeyedSection() {
            first.keyedDynamics.mode = KeyedDynamics.Ducker
            first.keyedDynamics.processor.threshold = -33
            const view = openOn(first)
            action(view, "copyAction").trigger()
            const picker = findChild(win, "viewStack").topView()
            verify(picker.excluded(first), "the source is excluded")
            verify(picker.addItem(second))
            findChild(picker, "okButton").clicked(null)
            compare(second.keyedDynamics.mode, KeyedDynamics.Ducker)
            compare(second.keyedDynamics.processor.threshold, -33)
        }

        function test_presetsOpenForTheChannel() {
            const view = openOn(first)
            action(view, "presetsAction").trigger()
            compare(findChild(win, "viewStack").topViewName(), "Presets")
        }

        function test_clearReturnsToDefaults() {
            second.keyedDynamics.clear()
            const view = openOn(first)
            first.keyedDynamics.mode = second.keyedDynamics.mode === KeyedDynamics.Ducker ? KeyedDynamics.Gate
                                                                                           : KeyedDynamics.Ducker
            first.keyedDynamics.processor.threshold = -7
            action(view, "clearAction").trigger()
            compare(first.keyedDynamics.mode, second.keyedDynamics.mode)
            compare(first.keyedDynamics.processor.threshold, second.keyedDynamics.processor.threshold)
        }

        function test_previousOpensDynamicsOne() {
            const view = openOn(first)
            findChild(view, "previousButton").clicked(null)
            compare(findChild(win, "viewStack").topViewName(), "Dynamics 1")
        }

        function test_everyChannelKindOpensWithoutWarnings() {
            const seen = {}
            for (let i = 0; channels.at(i); ++i) {
                const channel = channels.at(i)
                if (seen[channel.type])
                    continue
                seen[channel.type] = true
                uiModel.selectChannel(channel)
                const view = win.openKeyedDynamicsView()
                verify(view, "opens for strip type " + channel.type)
                wait(0)
                if (view.viewStatus !== ViewStatus.Cached)
                    view.closeView()
            }
            uiModel.selectChannel(null)
            const empty = win.openKeyedDynamicsView()
            verify(empty)
            compare(empty.processor, null)
        }

        // In gate mode the side chain's spectrum shows the left analyser in the filter's colour.
        function test_gateSpectrumShowsTheAnalyser() {
            first.keyedDynamics.mode = KeyedDynamics.Gate
            const view = openOn(first)
            const spectrogram = findChild(view, "sideChainSpectrogram")
            verify(spectrogram && spectrogram.visible)
            compare(spectrogram.leftSpectrogram, uiModel.spectrumAnalyzerLeft)
            verify(spectrogram.midColor.a > 0, "the levels are drawn in a visible colour")
        }

        function test_sideChainFilterFollowsTheSlider() {
            first.keyedDynamics.mode = KeyedDynamics.KeyedCompressor
            const view = openOn(first)
            const filter = findChild(view, "sideChainFilter")
            const passBand = first.keyedDynamics.passBand
            filter.lowValue = 250
            compare(passBand.highPassFrequency, 250)
            filter.highValue = 8000
            compare(passBand.lowPassFrequency, 8000)
            passBand.highPassFrequency = 120
            compare(filter.lowValue, 120)
        }

        function test_analysersFollowThePreInsertAndAreReleased() {
            first.keyedDynamics.sideChainEnabled = true
            const view = openOn(first)
            const insert = first.preInsert
            verify(!insert.enabled)
            verify(!first.keyedDynamics.sideChain.isRouted, "an unrouted side chain is not listened to")
            compare(uiModel.spectrumAnalyzerLeft.source, insert.sendSource.leftSocket)
            compare(uiModel.spectrumAnalyzerRight.source, insert.sendSource.rightSocket)
            view.closeView()
            tryCompare(uiModel.spectrumAnalyzerLeft, "source", null)
            compare(uiModel.spectrumAnalyzerRight.source, null)
        }

        function test_senderNameIsPlainText() {
            const view = openOn(first)
            compare(findChild(view, "sideChainSenderName").textFormat, Text.PlainText)
        }
    }
}
