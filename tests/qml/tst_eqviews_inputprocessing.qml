import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0
import orvenna 1.0

// The input processing view, opened by the console window's opener on the selected real channel.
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
        id: inputProcessing
        name: "InputProcessingView"
        when: windowShown

        readonly property var channels: uiModel.session.channels
        readonly property var input: channels.firstInputChannel()
        property var win: null
        property var tubesSwitchedOn: []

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
            for (const tube of tubesSwitchedOn)
                tube.enabled = false
            tubesSwitchedOn = []
            input.input.delay = 0
            input.input.delayEnabled = false
            input.input.balance = 0
            input.valvix.bias = 0
            win = null
        }

        function channelOfType(type) {
            for (let i = 0; channels.at(i); ++i) {
                if (channels.at(i).type === type)
                    return channels.at(i)
            }
            return null
        }

        function openOn(channel) {
            uiModel.selectChannel(channel)
            const view = win.openInputProcessingView()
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

        function test_delayRotarySteps_data() {
            return [
                {tag: "9 ms up: one sample", delay: 0.009, change: 1, expected: 0.00902},
                {tag: "9 ms down: one sample", delay: 0.009, change: -1, expected: 0.00898},
                {tag: "10 ms up: 1 ms", delay: 0.010, change: 1, expected: 0.011},
                {tag: "10 ms down: one sample", delay: 0.010, change: -1, expected: 0.00998},
                {tag: "20 ms down: 1 ms", delay: 0.020, change: -1, expected: 0.019},
                {tag: "0 down: stays at the bottom", delay: 0, change: -1, expected: 0},
                {tag: "682 ms up: stays at the top", delay: 0.682, change: 3, expected: 0.682}
            ]
        }

        function test_delayRotarySteps(data) {
            const view = openOn(input)
            input.input.delay = data.delay
            const delay = rotary(view, 3)
            verify(delay.active)
            delay.primaryControlChanged(data.change)
            fuzzyCompare(input.input.delay, data.expected, 0.0000005)
        }

        function test_delayRotaryPressToggles() {
            const view = openOn(input)
            const delay = rotary(view, 3)
            delay.rotaryPressed()
            verify(input.input.delayEnabled)
            compare(findChild(view, "delayButton").text, "Delay On")
            findChild(view, "delayButton").clicked(null)
            verify(!input.input.delayEnabled)
        }

        function test_balanceSnapsToCentreOnRelease_data() {
            return [
                {tag: "0.04: centre", balance: 0.04, expected: 0},
                {tag: "-0.04: centre", balance: -0.04, expected: 0},
                {tag: "0.06: kept", balance: 0.06, expected: 0.06}
            ]
        }

        function test_balanceSnapsToCentreOnRelease(data) {
            const view = openOn(input)
            input.input.balance = data.balance
            findChild(view, "balanceSlider").released()
            fuzzyCompare(input.input.balance, data.expected, 0.0001)
        }

        function test_biasReturnsToAWholePosition() {
            const view = openOn(input)
            input.valvix.bias = 2.7
            findChild(view, "biasSlider").released()
            compare(input.valvix.bias, 3)
        }

        function test_tubeRotary() {
            const view = openOn(input)
            const tube = rotary(view, 4)
            verify(tube.active)
            const drive = input.valvix.drive
            tube.primaryControlChanged(5)
            fuzzyCompare(input.valvix.drive, Math.min(50, drive + 1), 0.001)
            input.valvix.drive = drive
            tube.secondaryControlChanged(30)
            fuzzyCompare(input.valvix.bias, 1, 0.001)
        }

        function test_tubeButtonWithNoFreeTube() {
            const view = openOn(input)
            const button = findChild(view, "valvixButton")
            verify(button.visible)
            verify(button.enabled, "tubes are free")
            for (let i = 0; channels.at(i) && consoleLimitMonitor.freeValvixCount > 0; ++i) {
                const tube = channels.at(i).valvix
                if (channels.at(i) !== input && tube && !tube.enabled) {
                    tube.enabled = true
                    if (tube.enabled)
                        tubesSwitchedOn.push(tube)
                }
            }
            compare(consoleLimitMonitor.freeValvixCount, 0)
            verify(!input.valvix.enabled)
            verify(!button.enabled, "no tube to switch on")
            verify(button.text.indexOf("(0 remaining)") >= 0)
            const last = tubesSwitchedOn.pop()
            last.enabled = false
            button.clicked(null)
            verify(input.valvix.enabled)
            last.enabled = true
            tubesSwitchedOn.push(last)
            compare(consoleLimitMonitor.freeValvixCount, 0)
            verify(button.enabled, "a tube that is on can always be switched off")
            button.clicked(null)
            verify(!input.valvix.enabled)
        }

        function test_monoInputHidesStereoControls() {
            verify(!input.isStereo)
            const view = openOn(input)
            verify(!view.showStereoControls)
            verify(!findChild(view, "balanceSlider").parent.visible)
            verify(!rotary(view, 1).active)
            let resets = 0
            for (let i = 0; i < view.topBarActions.length; ++i) {
                const action = view.topBarActions[i]
                if (action.objectName === "resetBalanceAction" || action.objectName === "resetWidthAction") {
                    verify(!action.enabled)
                    ++resets
                }
            }
            compare(resets, 2)
        }

        function test_filterActionsToggleThePassBand() {
            const view = openOn(input)
            const passBand = input.eq.passBand
            for (let i = 0; i < view.topBarActions.length; ++i) {
                const action = view.topBarActions[i]
                if (action.objectName === "hpfAction") {
                    action.trigger()
                    verify(passBand.highPassEnabled)
                    compare(action.text, "HPF On")
                    action.trigger()
                    verify(!passBand.highPassEnabled)
                } else if (action.objectName === "lpfAction") {
                    action.trigger()
                    verify(passBand.lowPassEnabled)
                    action.trigger()
                    verify(!passBand.lowPassEnabled)
                }
            }
        }

        function test_analysersFollowTheChannel_data() {
            return [
                {tag: "input", type: Orvenna.StripTypeInput},
                {tag: "aux", type: Orvenna.StripTypeAux},
                {tag: "master", type: Orvenna.StripTypeMaster},
                {tag: "solo", type: Orvenna.StripTypeSolo}
            ]
        }

        function test_analysersFollowTheChannel(data) {
            const channel = data.type === Orvenna.StripTypeSolo ? channels.soloChannel1()
                          : data.type === Orvenna.StripTypeMaster ? channels.masterChannel()
                          : channelOfType(data.type)
            verify(channel)
            const view = openOn(channel)
            const expectedLeft = data.type === Orvenna.StripTypeInput ? channel.inputSockets.leftSocket.senderSocket
                                                                      : channel.preInsert.sendSource.leftSocket
            compare(uiModel.spectrumAnalyzerLeft.source, expectedLeft)
            verify(findChild(view, "spectrogram").midColor.a > 0, "the levels are drawn in a visible colour")
            findChild(win, "viewStack").pop()
            tryCompare(uiModel.spectrumAnalyzerLeft, "source", null)
            compare(uiModel.spectrumAnalyzerRight.source, null)
        }

        function test_masterModeChoosesRotaryTwo_data() {
            return [
                {tag: "LCR", mode: Channel.LCR, lcr: true, change: 20, property: "lcrBlend", step: 0.1},
                {tag: "LRM", mode: Channel.LRM, lcr: false, change: 5, property: "lrmSendGain", step: 1},
                {tag: "stereo", mode: Channel.Stereo, lcr: false, change: 5, property: "", step: 0}
            ]
        }

        function test_masterModeChoosesRotaryTwo(data) {
            const master = channels.masterChannel()
            const mode = master.stereoMode
            master.stereoMode = data.mode
            const view = openOn(input)
            const pan = input.output.pan
            compare(view.showLCRControls, data.mode === Channel.LCR)
            compare(view.showLRMControls, data.mode === Channel.LRM)
            compare(findChild(view, "lcrBlendSlider").visible, data.lcr)
            const blend = rotary(view, 2)
            compare(blend.active, data.property !== "")
            if (data.property !== "") {
                pan[data.property] = data.property === "lcrBlend" ? 0.5 : -10
                const before = pan[data.property]
                blend.primaryControlChanged(data.change)
                fuzzyCompare(pan[data.property], before + data.step, 0.001)
            }
            master.stereoMode = mode
        }

        function test_filterSliderWritesWholeFrequencies() {
            const view = openOn(input)
            const passBand = input.eq.passBand
            const slider = findChild(view, "filterSlider")
            const handle = findChild(slider, "lowHandle")
            const start = handle.mapToItem(view, handle.width / 2, handle.height / 2)
            mousePress(view, start.x, start.y)
            for (let step = 1; step <= 6; ++step)
                mouseMove(view, start.x, start.y - 10 * step)
            mouseRelease(view, start.x, start.y - 60)
            verify(passBand.highPassFrequency > 20, "high-pass at " + passBand.highPassFrequency)
            compare(passBand.highPassFrequency, Math.floor(passBand.highPassFrequency))
            passBand.highPassFrequency = 20
        }

        function test_sliderWritesOnlyWhileDragged() {
            const view = openOn(input)
            const slider = findChild(view, "delaySlider")
            input.input.delay = 0.1
            tryVerify(function() { return Math.abs(slider.value - 0.1) < 0.0001 }, 1000, "the slider follows the model")
            const handle = findChild(slider, "handle")
            const start = handle.mapToItem(view, handle.width / 2, handle.height / 2)
            mousePress(view, start.x, start.y)
            for (let step = 1; step <= 5; ++step)
                mouseMove(view, start.x + 20 * step, start.y)
            mouseRelease(view, start.x + 100, start.y)
            verify(input.input.delay > 0.1, "dragging right lengthens the delay: " + input.input.delay)
            fuzzyCompare(slider.value, input.input.delay, 0.0001)
            input.input.delay = 0.2
            fuzzyCompare(slider.value, 0.2, 0.0001)
        }

        function test_navigationOpensTheNeighbours_data() {
            return [
                {tag: "previous", button: "previousButton", name: "Channel Setup"},
                {tag: "next", button: "nextButton", name: "Equaliser"}
            ]
        }

        function test_navigationOpensTheNeighbours(data) {
            const view = openOn(input)
            findChild(view, data.button).clicked(null)
            compare(findChild(win, "viewStack").topViewName(), data.name)
        }

        function test_snapshotLoadRebindsTheAnalysers() {
            const view = openOn(input)
            uiModel.spectrumAnalyzerLeft.source = null
            snapshotManager.snapshotLoaded(0)
            compare(uiModel.spectrumAnalyzerLeft.source, input.inputSockets.leftSocket.senderSocket)
        }

        function test_eachChannelKindOpensQuietly_data() {
            return [
                {tag: "group", type: Orvenna.StripTypeGroup},
                {tag: "matrix", type: Orvenna.StripTypeMatrix},
                {tag: "aux", type: Orvenna.StripTypeAux},
                {tag: "solo", type: Orvenna.StripTypeSolo},
                {tag: "control group", type: Orvenna.StripTypeControlGroup}
            ]
        }

        function test_eachChannelKindOpensQuietly(data) {
            const channel = data.type === Orvenna.StripTypeSolo ? channels.soloChannel1()
                          : data.type === Orvenna.StripTypeControlGroup ? uiModel.controlGroups.channel(0)
                          : channelOfType(data.type)
            if (!channel)
                skip("no channel of this kind in the default session")
            const view = openOn(channel)
            for (let i = 1; i <= 4; ++i) {
                rotary(view, i).primaryControlChanged(1)
                rotary(view, i).rotaryPressed()
            }
            wait(20)
        }

        function test_noSelectionOpensQuietly() {
            const view = win.openInputProcessingView()
            verify(view)
            tryCompare(view, "viewStatus", ViewStatus.Active)
            compare(view.input, null)
            compare(view.valvix, null)
            verify(!findChild(view, "valvixButton").visible)
            compare(uiModel.spectrumAnalyzerLeft.source, null)
        }

        function test_markupInNamesShowsLiterally() {
            const name = input.name
            input.name = "<img src=x>"
            const view = openOn(input)
            compare(view.subtitle, "<img src=x>")
            input.name = name
        }
    }
}
