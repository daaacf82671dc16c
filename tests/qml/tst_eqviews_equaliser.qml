import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0
import orvenna 1.0

// The equaliser view, opened by the console window's openers on the selected real channel.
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
        id: equaliser
        name: "EqualiserView"
        when: windowShown

        readonly property var channels: uiModel.session.channels
        readonly property var input: channels.firstInputChannel()
        readonly property var leftAnalyser: uiModel.spectrumAnalyzerLeft
        readonly property var rightAnalyser: uiModel.spectrumAnalyzerRight
        property var win: null

        function init() {
            const host = createTemporaryObject(windowLoader, root)
            verify(host.status === Loader.Ready, "the console window loads")
            win = host.item
        }

        // The last window's channel view may still be building its strips; let it finish before the
        // engine goes, which otherwise warns about the unfinished items.
        function cleanupTestCase() { wait(1000) }

        function cleanup() {
            uiModel.selectChannel(null)
            input.eq.reset()
            input.eq.passBand.highPassEnabled = false
            input.eq.passBand.lowPassEnabled = false
            for (let i = 0; i < input.eq.bands.count(); ++i)
                input.eq.bands.at(i).shape = EqualiserBand.BellCurve
            win = null
        }

        function channelOfType(type) {
            for (let i = 0; channels.at(i); ++i) {
                if (channels.at(i).type === type)
                    return channels.at(i)
            }
            return null
        }

        function openOn(channel, opener) {
            uiModel.selectChannel(channel)
            const view = win[opener || "openEqView"]()
            verify(view, "the view opens")
            tryCompare(view, "viewStatus", ViewStatus.Active)
            compare(view.channel, channel)
            return view
        }

        function rotary(view, number) {
            const loader = findChild(findChild(view, "rotaries"), "indicatorLoader" + number)
            verify(loader && loader.item)
            return loader.item
        }

        function action(list, name) {
            for (let i = 0; i < list.length; ++i) {
                const item = list[i]
                if (item.objectName === name)
                    return item
                const inner = item.subActions ? action(item.subActions, name) : null
                if (inner)
                    return inner
            }
            return null
        }

        // The first visible item under parent with the object name whose text is the given one.
        function itemWithText(parent, name, text) {
            for (let i = 0; i < parent.children.length; ++i) {
                const child = parent.children[i]
                if (child.objectName === name && child.text === text && child.visible)
                    return child
                const inner = itemWithText(child, name, text)
                if (inner)
                    return inner
            }
            return null
        }

        // The label of a top-bar button: its text item, found by the text it shows.
        function labelOf(button) {
            return itemWithText(button, "", button.text)
        }

        // Every label of the equaliser's top bar shows whole, a two-line label with both its lines,
        // the sub-actions too once "Eq..." unfolds them.
        function test_topBarLabelsShowWhole() {
            NotificationCenter.notifications.acknowledgeAllNotifications()
            openOn(input)
            const button = itemWithText(win, "actionItem", "Eq...")
            tryVerify(function() { return button.x > 0 }, 2000)
            waitForRendering(win)
            mouseClick(button)
            tryVerify(function() {
                const sub = itemWithText(win, "subActionItem", "Flatten")
                return sub !== null && sub.height === button.height
            }, 2000, "the sub-actions unfold")
            const labels = ["Eq...", "Copy", "Presets", "Flatten",
                            "Show dyn eq\n(" + consoleLimitMonitor.freeDynamicEqualiserCount + " remaining)"]
            for (const text of labels) {
                const item = itemWithText(win, "actionItem", text) || itemWithText(win, "subActionItem", text)
                verify(item, "the top bar shows " + JSON.stringify(text))
                const label = labelOf(item)
                verify(label, "a label reads " + JSON.stringify(text))
                verify(!label.truncated, JSON.stringify(text) + " shows whole")
                compare(label.lineCount, text.split("\n").length)
                verify(label.contentWidth <= label.width + 0.5, JSON.stringify(text) + " keeps within its button")
            }
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(button)
        }

        function test_eqActionOpensItsSubActions_data() {
            return [
                {tag: "Flatten", sub: "Flatten", view: ""},
                {tag: "Copy", sub: "Copy", view: "Channel Picker"},
                {tag: "Presets", sub: "Presets", view: "Presets"}
            ]
        }

        // The top bar's "Eq..." button unfolds Copy, Presets and Flatten; each folds the menu again.
        function test_eqActionOpensItsSubActions(data) {
            // An earlier case's notification would lie over the menu.
            NotificationCenter.notifications.acknowledgeAllNotifications()
            const view = openOn(input)
            const stack = findChild(win, "viewStack")
            input.eq.bands.at(1).gain = 6
            const button = itemWithText(win, "actionItem", "Eq...")
            verify(button, "the top bar shows Eq...")
            // The top bar lays its buttons out once the view's actions are in.
            tryVerify(function() { return button.x > 0 }, 2000)
            waitForRendering(win)
            compare(itemWithText(win, "subActionItem", data.sub), null, "folded at first")
            mouseClick(button)
            let sub = null
            tryVerify(function() {
                sub = itemWithText(win, "subActionItem", data.sub)
                return sub !== null && sub.height === button.height
            }, 2000, "the sub-actions unfold")
            for (const other of ["Copy", "Presets", "Flatten"])
                verify(itemWithText(win, "subActionItem", other), other + " is offered")
            // A second click, not the second half of a double click.
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(sub)
            if (data.view === "") {
                compare(input.eq.bands.at(1).gain, 0, "Flatten flattens")
                compare(stack.topView(), view)
            } else {
                tryVerify(function() { return stack.topViewName() === data.view }, 2000, "opens " + data.view)
            }
            tryVerify(function() { return itemWithText(win, "subActionItem", data.sub) === null }, 2000,
                      "the menu folds")
        }

        function test_openersChooseTheMode_data() {
            return [
                {tag: "bands", opener: "openEqView", passband: false},
                {tag: "pass filters", opener: "openPassbandView", passband: true}
            ]
        }

        function test_openersChooseTheMode(data) {
            const view = openOn(input, data.opener)
            compare(view.passbandSelected, data.passband)
            compare(view.model, input.eq)
            compare(view.title, "Equaliser")
            compare(view.subtitle, input.name)
            compare(win.openEqOrPassbandView(), view)
            compare(view.passbandSelected, data.passband, "the plain opener keeps the mode")
        }

        function test_frequencyRotaryMovesAtLeastOneHertz_data() {
            return [
                {tag: "+0.3 at 20 Hz", band: 0, frequency: 20, change: 0.3, sign: 1},
                {tag: "-0.3 at 1 kHz", band: 1, frequency: 1000, change: -0.3, sign: -1},
                {tag: "+0.3 at 1 kHz", band: 2, frequency: 1000, change: 0.3, sign: 1},
                {tag: "-0.3 at 20 kHz", band: 3, frequency: 20000, change: -0.3, sign: -1},
                {tag: "+1 at 1 kHz", band: 1, frequency: 1000, change: 1, sign: 1}
            ]
        }

        function test_frequencyRotaryMovesAtLeastOneHertz(data) {
            const view = openOn(input)
            const band = input.eq.bands.at(data.band)
            band.frequency = data.frequency
            compare(band.frequency, data.frequency)
            view.selectedBand = data.band
            if (Math.abs(data.change) < 1)
                view._rotary1Turned(data.change)
            else
                rotary(view, 1).primaryControlChanged(data.change)
            verify((band.frequency - data.frequency) * data.sign >= 1,
                   "moved from " + data.frequency + " to " + band.frequency)
            verify(Math.abs(band.frequency - data.frequency) <= Math.max(1, data.frequency * 0.05), "a small step")
        }

        function test_shapeRotaryCycles_data() {
            return [
                {tag: "band 0 bell: low shelf", band: 0, from: EqualiserBand.BellCurve, to: EqualiserBand.LowShelf},
                {tag: "band 3 bell: high shelf", band: 3, from: EqualiserBand.BellCurve, to: EqualiserBand.HighShelf},
                {tag: "band 0 shelf: bell", band: 0, from: EqualiserBand.LowShelf, to: EqualiserBand.BellCurve},
                {tag: "band 3 shelf: bell", band: 3, from: EqualiserBand.HighShelf, to: EqualiserBand.BellCurve}
            ]
        }

        function test_shapeRotaryCycles(data) {
            const view = openOn(input)
            const band = input.eq.bands.at(data.band)
            band.shape = data.from
            view.selectedBand = data.band
            const shape = rotary(view, 4)
            verify(shape.active)
            shape.rotaryPressed()
            compare(band.shape, data.to)
        }

        function test_shapeRotaryInactiveOnMiddleBands_data() {
            return [{tag: "band 1", band: 1}, {tag: "band 2", band: 2}]
        }

        function test_shapeRotaryInactiveOnMiddleBands(data) {
            const view = openOn(input)
            view.selectedBand = data.band
            verify(!rotary(view, 4).active)
            verify(rotary(view, 1).active)
            view.showDynamicEqControls = true
            verify(rotary(view, 4).active, "release in dynamic mode")
        }

        function test_passBandMode() {
            const view = openOn(input)
            const point = findChild(view, "bandPoint0")
            compare(point.width, metrics.controlSizeLarge)
            verify(findChild(view, "gainBar").visible)
            findChild(view, "passBandButton").clicked(null)
            verify(view.passbandSelected)
            tryCompare(point, "width", metrics.controlSizeSmall)
            verify(!rotary(view, 2).active)
            verify(!rotary(view, 4).active)
            verify(rotary(view, 1).active)
            verify(rotary(view, 3).active)
            verify(!findChild(view, "gainBar").visible)
            verify(!findChild(view, "frequencyBar").visible)
            verify(findChild(view, "lowPassHandle").visible)
            verify(!findChild(view, "bandButton0").checked, "no band button checked")
            verify(findChild(view, "passBandButton").checked)

            rotary(view, 3).rotaryPressed()
            verify(input.eq.passBand.highPassEnabled, "rotary 3 press toggles the high-pass")
            const before = input.eq.passBand.highPassFrequency
            rotary(view, 3).primaryControlChanged(5)
            verify(input.eq.passBand.highPassFrequency > before)

            findChild(view, "bandButton2").clicked(null)
            verify(!view.passbandSelected)
            compare(view.selectedBand, 2)
        }

        function test_bandSelectorListsHighestBandFirst() {
            const view = openOn(input)
            const top = findChild(view, "bandButton3")
            const bottom = findChild(view, "bandButton0")
            tryVerify(function() { return top.mapToItem(view, 0, 0).y < bottom.mapToItem(view, 0, 0).y })
        }

        function test_analysersBoundWhileActive() {
            const view = openOn(input)
            const outputs = input.eq.outputSignals
            compare(leftAnalyser.source, outputs.leftSocket, "bound when the view becomes active")
            compare(rightAnalyser.source, outputs.rightSocket)
            const rta = action(view.topBarActions, "rtaAction")
            rta.trigger()
            verify(view._showRTA)
            compare(leftAnalyser.source, outputs.leftSocket)
            rta.trigger()
            compare(leftAnalyser.source, null, "RTA off releases both")
            compare(rightAnalyser.source, null)
            rta.trigger()
            findChild(win, "viewStack").pop()
            tryCompare(leftAnalyser, "source", null)
            compare(rightAnalyser.source, null, "leaving releases both")
        }

        function test_actionsEditTheEqualiser() {
            const view = openOn(input)
            const onOff = action(view.topBarActions, "onOffAction")
            const wasOn = input.eq.enabled
            onOff.trigger()
            compare(input.eq.enabled, !wasOn)
            onOff.trigger()
            input.eq.bands.at(1).gain = 6
            action(view.topBarActions, "flattenAction").trigger()
            compare(input.eq.bands.at(1).gain, 0)
            const dynamic = action(view.topBarActions, "dynamicEqAction")
            dynamic.trigger()
            verify(view.showDynamicEqControls)
            compare(view.title, "Dynamic Equaliser")
            verify(findChild(view, "dynamicEqControls0"))
            dynamic.trigger()
            verify(!view.showDynamicEqControls)
            verify(!dynamic.checked)
        }

        function test_dynamicControlsFollowTheBand() {
            const view = openOn(input)
            view.showDynamicEqControls = true
            const band = input.eq.bands.at(2)
            band.dynamicsThreshold = -30
            const controls = findChild(view, "dynamicEqControls2")
            verify(controls)
            compare(controls.threshold, -30)
            view.selectedBand = 2
            rotary(view, 1).primaryControlChanged(2)
            compare(band.dynamicsThreshold, -28)
            const mode = band.dynamicsMode
            rotary(view, 1).rotaryPressed()
            verify(band.dynamicsMode !== mode)
            band.dynamicsMode = mode
        }

        function test_dynamicSlidersWriteTheBand() {
            const view = openOn(input)
            view.showDynamicEqControls = true
            const band = input.eq.bands.at(0)
            band.dynamicsThreshold = -60
            const controls = findChild(view, "dynamicEqControls0")
            const slider = findChild(controls, "thresholdSlider")
            verify(slider)
            tryVerify(function() { return findChild(view, "dynamicEqControls3").x > controls.x }, 1000,
                      "the row has laid out its bands")
            const handle = findChild(slider, "handle")
            const start = handle.mapToItem(view, handle.width / 2, handle.height / 2)
            mousePress(view, start.x, start.y)
            for (let step = 1; step <= 5; ++step)
                mouseMove(view, start.x + 10 * step, start.y)
            mouseRelease(view, start.x + 50, start.y)
            verify(band.dynamicsThreshold > -60, "threshold " + band.dynamicsThreshold)
            band.dynamicsThreshold = -20
            fuzzyCompare(slider.value, -20, 0.001)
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

        // Each band's sliders show their value above the handle and no text over another, wherever
        // the handles are; each slider takes its drag.
        function test_dynamicSlidersAreClearAndTakeTheirDrags_data() {
            return [
                {tag: "defaults", values: null},
                {tag: "ends", values: {dynamicsThreshold: 0, dynamicsRatio: 1, dynamicsAttack: 0.1, dynamicsRelease: 0.01}},
                {tag: "other ends", values: {dynamicsThreshold: -60, dynamicsRatio: 10, dynamicsAttack: 0.0005,
                                             dynamicsRelease: 10}}
            ]
        }

        function test_dynamicSlidersAreClearAndTakeTheirDrags(data) {
            const view = openOn(input)
            const dynamic = action(view.topBarActions, "dynamicEqAction")
            dynamic.trigger()
            const band = input.eq.bands.at(1)
            const saved = {}
            for (const property of ["dynamicsThreshold", "dynamicsRatio", "dynamicsAttack", "dynamicsRelease"])
                saved[property] = band[property]
            if (data.values) {
                for (const property in data.values)
                    band[property] = data.values[property]
            }
            const controls = findChild(view, "dynamicEqControls1")
            verify(controls)
            tryVerify(function() { return findChild(view, "dynamicEqControls3").x > controls.x }, 1000,
                      "the row has laid out its bands")
            waitForRendering(view)
            const texts = textBoxes(controls, controls, [])
            verify(texts.length >= 4)
            for (let i = 0; i < texts.length; ++i) {
                for (let j = i + 1; j < texts.length; ++j)
                    verify(!overlap(texts[i], texts[j]), "\"" + texts[i].text + "\" over \"" + texts[j].text + "\"")
            }
            const threshold = findChild(controls, "thresholdSlider")
            const thresholdHandle = findChild(threshold, "handle")
            const label = findChild(thresholdHandle, "valueLabel")
            verify(label.mapToItem(thresholdHandle, 0, 0).y + label.height <= 0, "the threshold is shown above its handle")

            for (const name of ["thresholdSlider", "ratioSlider", "attackSlider", "releaseSlider"]) {
                const slider = findChild(controls, name)
                const before = slider.value
                const handle = findChild(slider, "handle")
                const start = handle.mapToItem(view, handle.width / 2, handle.height / 2)
                const towards = start.x > slider.mapToItem(view, slider.width / 2, 0).x ? -1 : 1
                mousePress(view, start.x, start.y)
                for (let step = 1; step <= 5; ++step)
                    mouseMove(view, start.x + towards * 8 * step, start.y)
                mouseRelease(view, start.x + towards * 40, start.y)
                verify(slider.value !== before, name + " follows its drag")
            }
            for (const property in saved)
                band[property] = saved[property]
            dynamic.trigger()
        }

        function test_rotariesOfTheBand() {
            const view = openOn(input)
            view.selectedBand = 1
            const band = input.eq.bands.at(1)
            band.gain = 0
            rotary(view, 2).primaryControlChanged(5)
            fuzzyCompare(band.gain, 1, 0.001)
            const q = band.QValue
            rotary(view, 3).primaryControlChanged(10)
            fuzzyCompare(band.QValue, q + Math.log(q + 1), 0.01)
        }

        function test_soloChannelHidesDynamicEq() {
            const view = openOn(input)
            view.showDynamicEqControls = true
            uiModel.selectChannel(channels.soloChannel1())
            compare(view.channel, channels.soloChannel1())
            verify(!view.showDynamicEqControls)
            verify(!action(view.topBarActions, "copyAction").enabled)
            verify(!findChild(view, "nextButton").visible)
        }

        function test_eachChannelKindOpensQuietly_data() {
            return [
                {tag: "input", type: Orvenna.StripTypeInput},
                {tag: "aux", type: Orvenna.StripTypeAux},
                {tag: "group", type: Orvenna.StripTypeGroup},
                {tag: "master", type: Orvenna.StripTypeMaster},
                {tag: "matrix", type: Orvenna.StripTypeMatrix},
                {tag: "solo", type: Orvenna.StripTypeSolo},
                {tag: "control group", type: Orvenna.StripTypeControlGroup}
            ]
        }

        function test_eachChannelKindOpensQuietly(data) {
            const channel = data.type === Orvenna.StripTypeSolo ? channels.soloChannel1()
                          : data.type === Orvenna.StripTypeMaster ? channels.masterChannel()
                          : data.type === Orvenna.StripTypeControlGroup ? uiModel.controlGroups.channel(0)
                          : channelOfType(data.type)
            if (!channel)
                skip("no channel of this kind in the default session")
            const view = openOn(channel)
            compare(view.model, channel.eq)
            for (const mode of [{passband: false, dynamic: false}, {passband: false, dynamic: true},
                                {passband: true, dynamic: false}]) {
                view.passbandSelected = mode.passband
                view.showDynamicEqControls = mode.dynamic
                for (let i = 1; i <= 4; ++i) {
                    rotary(view, i).primaryControlChanged(1)
                    rotary(view, i).rotaryPressed()
                }
            }
            wait(20)
            if (channel.eq)
                channel.eq.reset()
        }

        function test_noSelectionOpensQuietly() {
            const view = win.openEqView()
            verify(view)
            tryCompare(view, "viewStatus", ViewStatus.Active)
            compare(view.model, null)
            view._rotary1Turned(1)
            rotary(view, 4).rotaryPressed()
            view.passbandSelected = true
            view._rotary1Turned(1)
        }

        function test_copyGoesToThePickedChannels() {
            const target = channels.at(1)
            verify(target && target.type === Orvenna.StripTypeInput && target !== input)
            const view = openOn(input)
            input.eq.bands.at(2).gain = 7
            input.eq.passBand.highPassEnabled = true
            target.eq.bands.at(2).gain = 0
            action(view.topBarActions, "copyAction").trigger()
            const stack = findChild(win, "viewStack")
            compare(stack.topViewName(), "Channel Picker")
            const picker = stack.topView()
            verify(picker.excludedItems.indexOf(input) >= 0, "the shown channel cannot be picked")
            verify(picker.excludedChannelTypes.indexOf(Orvenna.StripTypeControlGroup) >= 0)
            verify(picker.excludedChannelTypes.indexOf(Orvenna.StripTypeSolo) >= 0)
            verify(picker.addItem(target))
            findChild(picker, "okButton").clicked(null)
            fuzzyCompare(target.eq.bands.at(2).gain, 7, 0.001)
            verify(target.eq.passBand.highPassEnabled, "the filters go too")
            tryCompare(stack, "currentItem", view)
            target.eq.reset()
            target.eq.passBand.highPassEnabled = false
        }

        function test_copyBeyondTheDynamicEqLimitIsReported() {
            const switchedOn = []
            input.eq.bands.at(0).dynamicsEnabled = true
            switchedOn.push(input.eq.bands.at(0))
            let target = null
            for (let i = 0; channels.at(i); ++i) {
                const channel = channels.at(i)
                if (channel === input || channel.type !== Orvenna.StripTypeInput)
                    continue
                if (consoleLimitMonitor.freeDynamicEqualiserCount > 0) {
                    channel.eq.bands.at(0).dynamicsEnabled = true
                    switchedOn.push(channel.eq.bands.at(0))
                } else if (!target) {
                    target = channel
                }
            }
            compare(consoleLimitMonitor.freeDynamicEqualiserCount, 0)
            verify(target, "a channel left without band dynamics")

            const view = openOn(input)
            const notifications = NotificationCenter.notifications
            const before = notifications.rowCount()
            action(view.topBarActions, "copyAction").trigger()
            const picker = findChild(win, "viewStack").topView()
            verify(picker.addItem(target))
            findChild(picker, "okButton").clicked(null)
            compare(notifications.rowCount(), before + 1)
            const notification = notifications.data(notifications.index(0, 0), 257)
            compare(notification.title, "Failed to copy Dynamic Equaliser")
            compare(notification.description, "Dynamic Equaliser limit reached, unable to copy to:\n" + target.name)
            verify(!target.eq.bands.dynamicsEnabled)
            for (const band of switchedOn)
                band.dynamicsEnabled = false
            target.eq.reset()
        }

        function test_navigationOpensTheNeighbours_data() {
            return [
                {tag: "previous", button: "previousButton", name: "Input Processing"},
                {tag: "next", button: "nextButton", name: "Dynamics 1"}
            ]
        }

        function test_navigationOpensTheNeighbours(data) {
            const view = openOn(input)
            findChild(view, data.button).clicked(null)
            compare(findChild(win, "viewStack").topViewName(), data.name)
        }

        function test_presetsOpenForTheEqualiser() {
            const view = openOn(input)
            action(view.topBarActions, "presetsAction").trigger()
            const stack = findChild(win, "viewStack")
            compare(stack.topViewName(), "Presets")
            const presets = stack.topView()
            compare(presets.channel, input)
            compare(presets.creationScope, Preset.EqualiserScope)
        }

        function test_snapshotLoadRebindsTheAnalysers() {
            const view = openOn(input)
            leftAnalyser.source = null
            snapshotManager.snapshotLoaded(0)
            compare(leftAnalyser.source, input.eq.outputSignals.leftSocket)
        }

        function test_draggingAPointMovesItsBand() {
            const view = openOn(input)
            const band = input.eq.bands.at(1)
            band.frequency = 500
            band.gain = 0
            const point = findChild(view, "bandPoint1")
            const start = point.mapToItem(view, point.width / 2, point.height / 2)
            mousePress(view, start.x, start.y)
            compare(view.selectedBand, 1, "pressing selects the band")
            for (let step = 1; step <= 6; ++step)
                mouseMove(view, start.x + 10 * step, start.y - 8 * step)
            mouseRelease(view, start.x + 60, start.y - 48)
            verify(band.frequency > 500, "frequency " + band.frequency)
            verify(band.gain > 0, "gain " + band.gain)
        }

        function test_doubleClickFlattensWithThePreference_data() {
            return [{tag: "on", flattens: true}, {tag: "off", flattens: false}]
        }

        function test_doubleClickFlattensWithThePreference(data) {
            const kept = preferences.doubleTapFlattensEqBand
            preferences.doubleTapFlattensEqBand = data.flattens
            const view = openOn(input)
            input.eq.bands.at(0).gain = 5
            findChild(view, "bandPoint0").doubleClicked(null)
            compare(input.eq.bands.at(0).gain, data.flattens ? 0 : 5)
            preferences.doubleTapFlattensEqBand = kept
        }

        function test_dynamicsButtonsOnlyInDynamicMode() {
            const view = openOn(input)
            const band = input.eq.bands.at(3)
            view.showDynamicEqControls = true
            const button = findChild(view, "dynamicsButton3")
            verify(button.visible)
            button.clicked(null)
            verify(band.dynamicsEnabled)
            view.passbandSelected = true
            button.clicked(null)
            verify(band.dynamicsEnabled, "pass-band mode leaves it alone")
            view.passbandSelected = false
            button.clicked(null)
            verify(!band.dynamicsEnabled)
        }

        function test_bandOutOfRangeEditsNothing() {
            const view = openOn(input)
            view.selectedBand = input.eq.bands.count()
            compare(view._band, null)
            for (let i = 1; i <= 4; ++i) {
                rotary(view, i).primaryControlChanged(1)
                rotary(view, i).rotaryPressed()
            }
            verify(!findChild(view, "gainBar").visible)
        }

        function test_markupInNamesShowsLiterally() {
            const name = input.name
            input.name = "<b>Kick</b>"
            const view = openOn(input)
            compare(view.subtitle, "<b>Kick</b>")
            input.name = name
        }
    }
}
