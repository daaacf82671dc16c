import QtQuick 2.15
import QtTest 1.2
import Orvenna.Components 1.0
import orvenna 1.0
import Tervane.Components 2.0

// The automixer views, opened by the console window's openers on the real automixer and channels.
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
        }
    }

    readonly property var channels: uiModel.session.channels

    function channelOfType(type) {
        for (let i = 0; channels.at(i); ++i) {
            if (channels.at(i).type === type)
                return channels.at(i)
        }
        return null
    }

    function rotary(testCase, view, number) {
        const loader = testCase.findChild(testCase.findChild(view, "rotaries"), "indicatorLoader" + number)
        testCase.verify(loader && loader.item)
        return loader.item
    }

    TestCase {
        id: menu
        name: "AutoMixerMenu"
        when: windowShown

        property var win: null
        property var stack: null
        property bool mixerAWasEnabled: false
        property bool mixerBWasEnabled: false

        function init() {
            const host = createTemporaryObject(windowLoader, root)
            verify(host.status === Loader.Ready, "the console window loads")
            win = host.item
            stack = findChild(win, "viewStack")
            mixerAWasEnabled = automixer.mixerAEnabled
            mixerBWasEnabled = automixer.mixerBEnabled
        }

        function cleanupTestCase() { wait(1000) }

        function cleanup() {
            automixer.mixerAEnabled = mixerAWasEnabled
            automixer.mixerBEnabled = mixerBWasEnabled
            automixer.mixerAFloor = -130
            automixer.mixerBFloor = -130
            win = null
            stack = null
        }

        function openMenu() {
            const view = win.openAutoMixerView()
            verify(view, "the view opens")
            tryCompare(view, "viewStatus", ViewStatus.Active)
            compare(stack.topViewName(), "AMM")
            compare(view.title, "AMM Master")
            return view
        }

        function test_withoutCardOrConform() {
            compare(automixer.automixerDevice, AutomixerType.None, "the test console has no automixer card")
            compare(automixer.wrexaSlotToConform, 0)
            const view = openMenu()
            verify(findChild(view, "cardWarning").visible)
            compare(findChild(view, "cardWarningText").text, "Wrexa-AMM card not present")
            verify(!findChild(view, "heading").visible)
            verify(!findChild(view, "conformBox").visible)
        }

        // The card emulator has no automixer card, so the other card states go through the texts.
        function test_cardTexts_data() {
            return [
                {tag: "none to conform", slot: 0, warning: "Wrexa-AMM card not present", device: "Wrexa 0"},
                {tag: "waiting in slot 1", slot: 1, warning: "Wrexa-AMM card not active", device: "Wrexa 1"},
                {tag: "waiting in slot 2", slot: 2, warning: "Wrexa-AMM card not active", device: "Wrexa 2"}
            ]
        }

        function test_cardTexts(data) {
            const view = openMenu()
            compare(view.cardWarningText(data.slot), data.warning)
            compare(view.conformDeviceName(data.slot), data.device)
        }

        function test_headings_data() {
            return [
                {tag: "Wrexa 1", device: AutomixerType.Wrexa1, heading: "Using AMM in Wrexa 1"},
                {tag: "Wrexa 2", device: AutomixerType.Wrexa2, heading: "Using AMM in Wrexa 2"}
            ]
        }

        function test_headings(data) {
            compare(openMenu().headingText(data.device), data.heading)
        }

        function test_floorRotaryPressResets_data() {
            return [
                {tag: "rotary 3: mixer A", number: 3, floor: "mixerAFloor"},
                {tag: "rotary 4: mixer B", number: 4, floor: "mixerBFloor"}
            ]
        }

        function test_floorRotaryPressResets(data) {
            const view = openMenu()
            automixer[data.floor] = -60
            const control = root.rotary(menu, view, data.number)
            verify(control.active)
            control.rotaryPressed()
            compare(automixer[data.floor], -130)
        }

        function test_floorRotaryTurns_data() {
            return [
                {tag: "A up", number: 3, floor: "mixerAFloor", from: -60, change: 5, expected: -55},
                {tag: "B down", number: 4, floor: "mixerBFloor", from: -60, change: -7, expected: -67},
                {tag: "A past the top", number: 3, floor: "mixerAFloor", from: -32, change: 10, expected: -30}
            ]
        }

        function test_floorRotaryTurns(data) {
            const view = openMenu()
            automixer[data.floor] = data.from
            root.rotary(menu, view, data.number).primaryControlChanged(data.change)
            compare(automixer[data.floor], data.expected)
            compare(findChild(view, data.number === 3 ? "floorSliderA" : "floorSliderB").value, data.expected)
        }

        function test_mixerButtonToggles_data() {
            return [
                {tag: "A", letter: "A", enabled: "mixerAEnabled"},
                {tag: "B", letter: "B", enabled: "mixerBEnabled"}
            ]
        }

        function test_mixerButtonToggles(data) {
            const view = openMenu()
            automixer[data.enabled] = false
            const button = findChild(view, "mixerButton" + data.letter)
            compare(button.color, colors.channelDarkBg)
            mouseClick(button)
            verify(automixer[data.enabled])
            compare(button.color, colors.lightGrey, "enabled without a card")
            mouseClick(button)
            verify(!automixer[data.enabled])
        }

        function apart(a, b, area, what) {
            const p = a.mapToItem(area, 0, 0), q = b.mapToItem(area, 0, 0)
            verify(p.x + a.width <= q.x || q.x + b.width <= p.x || p.y + a.height <= q.y || q.y + b.height <= p.y,
                   what + ": " + p + " " + a.width + "x" + a.height + " against " + q + " " + b.width + "x" + b.height)
        }

        // Dragged to either end, the floor slider's handle leaves "-130", "-30" and the title uncovered.
        function test_floorSliderHandleClearOfItsLabels_data() {
            return [{tag: "A", letter: "A"}, {tag: "B", letter: "B"}]
        }

        function test_floorSliderHandleClearOfItsLabels(data) {
            const view = openMenu()
            const slider = findChild(view, "floorSlider" + data.letter)
            const handle = findChild(slider, "handle")
            const labels = [findChild(slider, "minLabel"), findChild(slider, "maxLabel"),
                            findChild(slider, "titleLabel")]
            compare(labels[0].text, "-130")
            compare(labels[1].text, "-30")
            for (const end of [0, slider.width]) {
                const start = handle.mapToItem(slider, handle.width / 2, handle.height / 2)
                mousePress(slider, start.x, start.y)
                for (let step = 1; step <= 20; ++step)
                    mouseMove(slider, start.x + (end - start.x) * step / 20, start.y)
                mouseRelease(slider, end, start.y)
                for (const label of labels)
                    apart(label, handle, slider, label.text + " and the handle")
                wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            }
            fuzzyCompare(automixer["mixer" + data.letter + "Floor"], -30, 0.5)
        }

        function test_floorSliderDragWrites() {
            const view = openMenu()
            const slider = findChild(view, "floorSliderA")
            compare(slider.value, automixer.mixerAFloor)
            mousePress(slider, slider.width / 2, slider.height / 2)
            for (let x = slider.width / 2; x <= slider.width * 0.75; x += 10)
                mouseMove(slider, x, slider.height / 2)
            mouseRelease(slider, slider.width * 0.75, slider.height / 2)
            verify(automixer.mixerAFloor > -130)
            fuzzyCompare(automixer.mixerAFloor, slider.value, 0.001)
        }

        function test_resetActions_data() {
            return [
                {tag: "all", action: "resetAllAction", dialog: "ConfirmWeightAllClear",
                    text: "Reset weights of all channels?", subText: "All weights reset"},
                {tag: "A", action: "resetAAction", dialog: "ConfrimWeightAClear",
                    text: "Reset weights for all channels in AMM A?", subText: "AMM A weights reset"},
                {tag: "B", action: "resetBAction", dialog: "ConfirmWeightBClear",
                    text: "Reset weights for all channels in AMM B?", subText: "AMM B weights reset"}
            ]
        }

        function test_resetActions(data) {
            const view = openMenu()
            const input = root.channelOfType(Orvenna.StripTypeInput)
            const member = input.channelAutomixer
            member.automixerMode = data.tag === "B" ? ChannelAutoMixer.MixerB : ChannelAutoMixer.MixerA
            member.automixerWeight = 7
            const reset = view.topBarActions[0]
            reset.trigger()
            verify(reset.expanded)
            findChild(reset, data.action).trigger()
            verify(!reset.expanded, "the menu collapses")
            compare(stack.topViewName(), data.dialog)
            const dialog = stack.topView()
            compare(dialog.title, "Confirm Reset")
            compare(dialog.text, data.text)
            dialog.okClicked()
            compare(member.automixerWeight, 0)
            compare(findChild(view, "weightsResetIndicator").subText, data.subText)
            member.automixerMode = ChannelAutoMixer.MixerOff
        }
    }

    TestCase {
        id: channelView
        name: "ChannelAutoMixView"
        when: windowShown

        property var win: null
        property var stack: null
        readonly property var input: root.channelOfType(Orvenna.StripTypeInput)

        function init() {
            const host = createTemporaryObject(windowLoader, root)
            verify(host.status === Loader.Ready, "the console window loads")
            win = host.item
            stack = findChild(win, "viewStack")
        }

        function cleanupTestCase() { wait(1000) }

        function cleanup() {
            uiModel.selectChannel(null)
            input.channelAutomixer.automixerMode = ChannelAutoMixer.MixerOff
            input.channelAutomixer.automixerWeight = 0
            win = null
            stack = null
        }

        function openOn(channel) {
            uiModel.selectChannel(channel)
            const view = win.openChannelAutoMixView()
            verify(view, "the view opens")
            tryCompare(view, "viewStatus", ViewStatus.Active)
            compare(stack.topViewName(), "Channel AMM Setup")
            compare(view.channel, channel)
            return view
        }

        function test_membershipClicks_data() {
            return [
                {tag: "off, A: joins A", mode: ChannelAutoMixer.MixerOff, button: "A", expected: ChannelAutoMixer.MixerA},
                {tag: "A, A: switches off", mode: ChannelAutoMixer.MixerA, button: "A", expected: ChannelAutoMixer.MixerOff},
                {tag: "A, B: moves to B", mode: ChannelAutoMixer.MixerA, button: "B", expected: ChannelAutoMixer.MixerB},
                {tag: "B, B: switches off", mode: ChannelAutoMixer.MixerB, button: "B", expected: ChannelAutoMixer.MixerOff}
            ]
        }

        function test_membershipClicks(data) {
            const view = openOn(input)
            input.channelAutomixer.automixerMode = data.mode
            mouseClick(findChild(view, "membershipButton" + data.button))
            compare(input.channelAutomixer.automixerMode, data.expected)
        }

        // Without a card the channel automixer is never active, so a member is grey too.
        function test_membershipColours_data() {
            return [
                {tag: "member of A", mode: ChannelAutoMixer.MixerA, a: "lightGrey", b: "mediumGrey"},
                {tag: "member of B", mode: ChannelAutoMixer.MixerB, a: "mediumGrey", b: "lightGrey"},
                {tag: "no member", mode: ChannelAutoMixer.MixerOff, a: "mediumGrey", b: "mediumGrey"}
            ]
        }

        function test_membershipColours(data) {
            const view = openOn(input)
            verify(!input.channelAutomixer.active)
            input.channelAutomixer.automixerMode = data.mode
            compare(findChild(view, "membershipButtonA").color, colors[data.a])
            compare(findChild(view, "membershipButtonB").color, colors[data.b])
        }

        function test_masterActionOpensTheMenu() {
            const view = openOn(input)
            view.topBarActions[0].trigger()
            tryCompare(stack, "topBarItem", stack.topView())
            compare(stack.topViewName(), "AMM")
        }

        function test_navigationGoesBackOnly() {
            const navigation = findChild(openOn(input), "navigation")
            compare(navigation.previousButtonText, "Setup")
            verify(!navigation.showNext)
        }

        function test_warnings_data() {
            return [
                {tag: "no membership", mode: ChannelAutoMixer.MixerOff, mixerA: true, mixerB: true,
                    shown: ["No AMM membership"], hidden: ["Master A not enabled", "Master B not enabled"]},
                {tag: "A disabled", mode: ChannelAutoMixer.MixerA, mixerA: false, mixerB: true,
                    shown: ["Master A not enabled"], hidden: ["No AMM membership", "Master B not enabled"]},
                {tag: "B disabled", mode: ChannelAutoMixer.MixerB, mixerA: false, mixerB: false,
                    shown: ["Master B not enabled"], hidden: ["Master A not enabled", "No AMM membership"]}
            ]
        }

        function test_warnings(data) {
            const aWasEnabled = automixer.mixerAEnabled
            const bWasEnabled = automixer.mixerBEnabled
            automixer.mixerAEnabled = data.mixerA
            automixer.mixerBEnabled = data.mixerB
            const view = openOn(input)
            input.channelAutomixer.automixerMode = data.mode
            verify(view.warnings.indexOf("Wrexa-AMM card not present") >= 0)
            for (const text of data.shown)
                verify(view.warnings.indexOf(text) >= 0, text)
            for (const text of data.hidden)
                verify(view.warnings.indexOf(text) < 0, text)
            compare(findChild(view, "mixerNoteA").visible, !data.mixerA)
            compare(findChild(view, "mixerNoteB").visible, !data.mixerB)
            automixer.mixerAEnabled = aWasEnabled
            automixer.mixerBEnabled = bWasEnabled
        }

        function test_stereoChannelIsNotMono() {
            const view = openOn(input)
            verify(view.warnings.indexOf("Channel is not mono") < 0)
            input.isStereo = true
            const shown = view.warnings.indexOf("Channel is not mono") >= 0
            input.isStereo = false
            verify(shown)
        }

        function test_weightWritesWholeNumbers_data() {
            return [
                {tag: "12.4", value: 12.4, expected: 12},
                {tag: "-3.6", value: -3.6, expected: -4},
                {tag: "NaN leaves it", value: NaN, expected: 5}
            ]
        }

        function test_weightWritesWholeNumbers(data) {
            const view = openOn(input)
            input.channelAutomixer.automixerWeight = 5
            view.setWeight(data.value)
            compare(input.channelAutomixer.automixerWeight, data.expected)
        }

        function test_weightSliderDragRounds() {
            const view = openOn(input)
            const slider = findChild(view, "weightSlider")
            let dragged = NaN
            mousePress(slider, slider.width / 2, slider.height / 2)
            for (let x = slider.width / 2 + 1; x < slider.width * 0.9; ++x) {
                mouseMove(slider, x, slider.height / 2)
                if (Math.round(slider.value) !== slider.value) {
                    dragged = slider.value
                    break
                }
            }
            mouseRelease(slider, slider.width * 0.9, slider.height / 2)
            verify(!isNaN(dragged), "the drag reached a fractional value")
            compare(input.channelAutomixer.automixerWeight, Math.round(dragged))
        }

        function test_weightRotary() {
            const view = openOn(input)
            const weight = root.rotary(channelView, view, 4)
            verify(weight.active)
            input.channelAutomixer.automixerWeight = 4
            weight.primaryControlChanged(3)
            compare(input.channelAutomixer.automixerWeight, 7)
            weight.rotaryPressed()
            compare(input.channelAutomixer.automixerWeight, 0)
        }

        function test_resetButtonOfTheMembersMixer_data() {
            return [
                {tag: "A", mode: ChannelAutoMixer.MixerA, text: "Reset weights for all channels in AMM A?",
                    subText: "AMM A weights reset"},
                {tag: "B", mode: ChannelAutoMixer.MixerB, text: "Reset weights for all channels in AMM B?",
                    subText: "AMM B weights reset"}
            ]
        }

        function test_resetButtonOfTheMembersMixer(data) {
            const view = openOn(input)
            const button = findChild(view, "resetWeightsButton")
            verify(!button.visible, "no reset without membership")
            input.channelAutomixer.automixerMode = data.mode
            input.channelAutomixer.automixerWeight = 9
            verify(button.visible)
            mouseClick(button)
            compare(stack.topViewName(), "ConfirmWeightClear")
            compare(stack.topView().text, data.text)
            stack.topView().okClicked()
            compare(input.channelAutomixer.automixerWeight, 0)
            compare(findChild(view, "weightsResetIndicator").subText, data.subText)
        }

        function test_metersOnlyWhileActive() {
            const view = openOn(input)
            compare(findChild(view, "meters").visible, input.channelAutomixer.active)
        }

        function test_closesOnAnExcludedSelection_data() {
            return [
                {tag: "aux", type: Orvenna.StripTypeAux},
                {tag: "group", type: Orvenna.StripTypeGroup},
                {tag: "master", type: Orvenna.StripTypeMaster}
            ]
        }

        function test_closesOnAnExcludedSelection(data) {
            const other = root.channelOfType(data.type)
            verify(other)
            const view = openOn(input)
            uiModel.selectChannel(other)
            tryVerify(function() { return stack.topViewName() !== "Channel AMM Setup" })
        }
    }

    Component {
        id: blockLoader
        Loader {
            source: "qrc:/AutoMixerBlock.qml"
            width: metrics.stripWidth
        }
    }

    TestCase {
        id: block
        name: "AutoMixerBlock"
        when: windowShown

        readonly property var input: root.channelOfType(Orvenna.StripTypeInput)

        function cleanup() {
            input.channelAutomixer.automixerMode = ChannelAutoMixer.MixerOff
            input.channelAutomixer.automixerWeight = 0
        }

        function makeBlock(channel) {
            const host = createTemporaryObject(blockLoader, root)
            verify(host.status === Loader.Ready, "the block loads")
            host.item.channel = channel
            return host.item
        }

        function test_letterByMode_data() {
            return [
                {tag: "off", mode: ChannelAutoMixer.MixerOff, letter: ""},
                {tag: "A", mode: ChannelAutoMixer.MixerA, letter: "A"},
                {tag: "B", mode: ChannelAutoMixer.MixerB, letter: "B"}
            ]
        }

        function test_letterByMode(data) {
            const item = makeBlock(input)
            input.channelAutomixer.automixerMode = data.mode
            const letter = findChild(item, "modeLetter")
            compare(letter.letter, data.letter)
            if (data.mode === ChannelAutoMixer.MixerOff)
                compare(letter.color, Qt.rgba(0, 0, 0, 0))
        }

        function test_ctrlWheelChangesWeight_data() {
            return [
                {tag: "ctrl up", modifiers: Qt.ControlModifier, delta: 120, expected: 1},
                {tag: "ctrl down", modifiers: Qt.ControlModifier, delta: -120, expected: -1},
                {tag: "no ctrl", modifiers: Qt.NoModifier, delta: 120, expected: 0}
            ]
        }

        function test_ctrlWheelChangesWeight(data) {
            const item = makeBlock(input)
            mouseWheel(item, item.width / 2, item.height / 2, 0, data.delta, Qt.NoButton, data.modifiers)
            compare(input.channelAutomixer.automixerWeight, data.expected)
        }

        function test_shareMeterIsThePaintedShareMeter() {
            const item = makeBlock(input)
            const meter = findChild(item, "shareBar")
            compare(meter.meterType, Meter.ShareMeter)
            compare(meter.model, input.channelAutomixer.shareMeter)
            verify(!meter.drawPeak)
        }

        function test_followsTheWeight() {
            const item = makeBlock(input)
            input.channelAutomixer.automixerWeight = -20
            compare(item.weight, -20)
            compare(findChild(item, "weightBar").value, -20)
        }

        function test_otherChannelKinds_data() {
            return [
                {tag: "none", type: -1},
                {tag: "aux", type: Orvenna.StripTypeAux},
                {tag: "master", type: Orvenna.StripTypeMaster}
            ]
        }

        function test_otherChannelKinds(data) {
            const item = makeBlock(data.type < 0 ? null : root.channelOfType(data.type))
            verify(item.channelAutomixer === null)
            verify(!item.automixerActive)
            compare(findChild(item, "modeLetter").letter, "")
            verify(!findChild(item, "shareBar").visible)
            item.changeWeight(3)
        }
    }
}
