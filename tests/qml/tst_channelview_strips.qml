import QtQuick 2.15
import QtQml 2.15
import QtTest 1.2
import orvenna 1.0
import Orvenna.ResponseCurves 1.0
import Tervane.Components 2.0
import Tervane.Worksurface 1.0

// The strips of the channel view on the software surface: faders, rotaries, buttons and lights.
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

    Component {
        id: faderControl
        FaderControl {
            connection: Surface.connection
            type: FaderBinding.Fader
        }
    }

    Component {
        id: rotaryControl
        RotaryControl {
            connection: Surface.connection
            type: RotaryBinding.UnderScreen
        }
    }

    Component {
        id: buttonControl
        ButtonControl {
            connection: Surface.connection
        }
    }

    // The control strip of the desktop window beside the console, following the selection as there.
    Component {
        id: controlStripComponent
        Loader {
            source: "qrc:/ControlStrip.qml"
            x: root.width - metrics.stripWidth
            z: 10000
            width: metrics.stripWidth
            height: root.height
        }
    }

    Binding {
        target: testCase.controlStrip
        property: "channel"
        value: uiModel.currentSelection
        when: testCase.controlStrip !== null
        restoreMode: Binding.RestoreNone
    }

    TestCase {
        id: testCase
        name: "ChannelStripSurface"
        when: windowShown

        property var host: null
        property var win: null
        property var view: null
        property var controlStrip: null

        function initTestCase() {
            Surface.settings.type = SurfaceSettings.Software
            Surface.settings.mode = SurfaceSettings.Zorlo
            Surface.connect()
            tryVerify(function() { return Surface.section(0) !== null && Surface.section(0).temperature > 0 }, 10000)
        }

        function init() {
            host = windowLoader.createObject(root)
            verify(host.status === Loader.Ready, "the console window loads")
            win = host.item
            view = findChild(win, "viewStack").topChannelView
            verify(view !== null, "the channel view is open")
        }

        function cleanup() {
            const prefs = uiModel.session.preferences
            prefs.auxesToFadersEnabled = false
            prefs.soloSoloesCgMembers = false
            prefs.soloOpensCgSpill = false
            prefs.soloAssignsAuxesToFaders = false
            prefs.soloSelectsChannel = false
            automixer.mixerAEnabled = false
            automixer.mixerBEnabled = false
            soloChannel.clearSolos()
            uiModel.selectChannel(null)
            win.currentLayer = 0
            win = null
            view = null
            // Gone before the next test, and before the engine, with whatever it was still building.
            host.destroy()
            host = null
            wait(1)
        }

        function input(number) { return uiModel.banks.bankAt(0).channelAt(number - 1) }

        // The delegate of a bank slot, on the current layer, once its strip is built.
        function delegateAt(bankIndex, slot) {
            win.currentLayer = Math.floor(bankIndex / win.visibleBankCount)
            let cell = null
            tryVerify(function() { cell = findChild(view, "bank" + bankIndex); return cell !== null }, 5000,
                      "bank " + bankIndex + " is built")
            const delegate = findChild(cell, "strip" + slot)
            verify(delegate !== null, "slot " + slot + " is built")
            tryVerify(function() { return findChild(delegate, "stripLoader").status === Loader.Ready }, 5000)
            return delegate
        }

        // The first bank slot that holds a channel of the given strip type.
        function slotOf(stripType) {
            for (let bank = 0; bank < uiModel.banks.count; ++bank) {
                const channels = uiModel.banks.bankAt(bank)
                for (let slot = 0; slot < channels.rowCount(); ++slot) {
                    const channel = channels.channelAt(slot)
                    if (channel && channel.type === stripType)
                        return {bank: bank, slot: slot, channel: channel}
                }
            }
            return null
        }

        function control(component, section, index, properties) {
            const props = properties || {}
            props.sectionIndex = section
            props.index = index
            return createTemporaryObject(component, testCase, props)
        }

        function test_theSurfaceFaderFollowsAndDrivesTheGain() {
            const channel = input(3)
            const old = channel.faderGain
            delegateAt(0, 2)
            const fader = control(faderControl, 0, 2)
            channel.faderGain = -10
            tryCompare(fader, "value", 260, 5000)
            fader.touched = true
            fader.value = 430
            fader.touched = false
            tryVerify(function() { return Math.abs(channel.faderGain - 2.5) < 0.05 }, 5000,
                      "430 on the fader is +2.5 dB, not " + channel.faderGain)
            channel.faderGain = old
        }

        function test_aGangLedByAnotherMemberLocksTheFader() {
            const leader = input(1)
            const member = input(3)
            const gang = gangManager.createChannelGang()
            verify(leader.assignToGang(gang))
            verify(member.assignToGang(gang))
            const binding = findChild(delegateAt(0, 2), "gainFader")
            leader.onFaderTouched(true)
            tryCompare(member, "gangLock", true, 2000)
            verify(binding.lock.enabled)
            compare(binding.lock.value, member.faderGain)
            leader.onFaderTouched(false)
            tryCompare(binding.lock, "enabled", false, 2000)
            leader.removeFromGang()
            member.removeFromGang()
            gangManager.validateGangs()
        }

        function test_aMuteGroupLocksItsFaderAndFlashesWhenPartlyMuted() {
            const place = slotOf(Orvenna.StripTypeControlGroup)
            verify(place !== null, "the default layout shows a control group")
            const group = place.channel
            const delegate = delegateAt(place.bank, place.slot)
            const binding = findChild(delegate, "gainFader")
            const muteLed = findChild(delegate, "muteLed")
            const member = input(1)
            group.addChannel(member)
            group.controlMode = ControlGroupMode.MuteGroup
            verify(binding.lock.enabled, "a mute group's fader is locked")
            group.muteEnabled = true
            member.muteEnabled = false
            group.addChannel(input(2))
            input(2).muteEnabled = true
            tryCompare(group, "cgPartialMuteEnabled", true, 2000)
            verify(muteLed.on)
            verify(muteLed.flash.enabled, "a partly muted group flashes")
            compare(muteLed.flash.interval, 1000)
            group.controlMode = ControlGroupMode.ControlGroup
            verify(!binding.lock.enabled)
            group.muteEnabled = false
            input(2).muteEnabled = false
            group.removeChannels([member, input(2)])
        }

        function test_soloOnAControlGroupOpensItsSpillThirtyMillisecondsLater() {
            const place = slotOf(Orvenna.StripTypeControlGroup)
            const group = place.channel
            group.addChannel(input(1))
            group.addSpillSelection(input(1))
            const prefs = uiModel.session.preferences
            const section = place.bank % win.visibleBankCount
            const oldPosition = prefs.cgSpillPosition
            // The spill covers the other screen, so the group's own button stays on the surface.
            prefs.cgSpillPosition = section
            prefs.soloSoloesCgMembers = true
            prefs.soloOpensCgSpill = true
            delegateAt(place.bank, place.slot)
            const button = control(buttonControl, section, place.slot, {type: ButtonBinding.Solo})
            const times = {}
            const soloed = function() { times.solo = Date.now() }
            const spilled = function() { times.spill = Date.now() }
            group.soloEnabledChanged.connect(soloed)
            win.showCGSpillChanged.connect(spilled)
            button.pressed = true
            tryCompare(group, "soloEnabled", true, 1000)
            tryCompare(win, "showCGSpill", true, 1000)
            group.soloEnabledChanged.disconnect(soloed)
            win.showCGSpillChanged.disconnect(spilled)
            verify(times.spill - times.solo >= 25, "the spill follows the solo 30 ms later, not "
                   + (times.spill - times.solo) + " ms")
            verify(uiModel.cgSpillModel === group.spillSelection)
            button.pressed = false
            button.pressed = true
            tryCompare(group, "soloEnabled", false, 1000)
            tryCompare(win, "showCGSpill", false, 1000)
            button.pressed = false
            prefs.cgSpillPosition = oldPosition
            group.removeSpillSelection(input(1))
            group.removeChannel(input(1))
        }

        function test_memberEditingAppliesThePickersChanges() {
            const place = slotOf(Orvenna.StripTypeControlGroup)
            const group = place.channel
            group.addChannel(input(1))
            const block = findChild(delegateAt(place.bank, place.slot), "memberListBlock")
            mouseDoubleClickSequence(block)
            const stack = findChild(win, "viewStack")
            compare(stack.topViewName(), "Channel Picker")
            const picker = stack.topView()
            verify(picker.selected(input(1)), "the members start picked")
            verify(picker.excluded(group), "the group cannot be its own member")
            picker.removeItem(input(1))
            picker.addItem(input(2))
            picker.addItem(input(4))
            picker.removeItem(input(4))
            verify(group.channelModel.containsChannel(input(1)), "nothing changes before done")
            picker.selectionDone(picker.selectedItems)
            verify(!group.channelModel.containsChannel(input(1)))
            verify(group.channelModel.containsChannel(input(2)))
            verify(!group.channelModel.containsChannel(input(4)))
            group.removeChannel(input(2))
            stack.popAll()
        }

        function test_auxRotaryMovesAMonoSendOnTheFaderCurve_data() {
            return [
                {tag: "near 0 dB: one curve step", level: -0.2, factor: 1.0},
                {tag: "at -10 dB: two curve steps", level: -10, factor: 2.0}
            ]
        }

        function test_auxRotaryMovesAMonoSendOnTheFaderCurve(data) {
            const channel = input(3)
            const send = channel.sends.auxSends.sendAt(0)
            verify(!send.isStereo, "the first aux send of a mono input is mono")
            const old = send.level
            uiModel.selectChannel(channel)
            win.selectChannelBlock(StripBlockType.AuxBlock)
            findChild(win, "channelContent").selectedAuxIndex = 0
            const delegate = delegateAt(0, 2)
            const rotary = control(rotaryControl, 0, 2)
            send.level = data.level
            const expected = FaderResponseCurve.calculateOffset(data.level, data.factor)
            rotary.rotate(1)
            tryVerify(function() { return Math.abs(send.level - expected) < 0.001 }, 2000,
                      "level " + send.level + ", expected " + expected)
            send.level = old
            win.clearSelectedChannelBlock()
            verify(delegate !== null)
        }

        function test_inputRotaryFallsBackToTheTrim() {
            const channel = input(3)
            const old = channel.input.trim
            verify(!channel.inputSockets.updateInputGain(0), "the unrouted input has no gain to change")
            win.selectChannelBlock(StripBlockType.InputBlock)
            delegateAt(0, 2)
            const rotary = control(rotaryControl, 0, 2)
            rotary.rotate(2)
            tryCompare(channel.input, "trim", old + 1.0, 2000)
            channel.input.trim = old
            win.clearSelectedChannelBlock()
        }

        function test_soloingAnAuxPutsItsSendsOnTheFaders() {
            const place = slotOf(Orvenna.StripTypeAux)
            verify(place !== null, "the default layout shows an aux")
            const aux = place.channel
            const sends = uiModel.session.channels.firstInputChannel().sends.auxSends
            let expected = -1
            for (let i = 0; i < sends.count; ++i) {
                if (sends.sendAt(i).busId === aux.busId) {
                    expected = i
                    break
                }
            }
            verify(expected >= 0)
            uiModel.session.preferences.soloAssignsAuxesToFaders = true
            delegateAt(place.bank, place.slot)
            const content = findChild(win, "channelContent")
            aux.soloEnabled = true
            compare(content.selectedAuxIndex, expected)
            compare(content.selectedBlockType, StripBlockType.AuxBlock)
            verify(content.soloAssignedAuxesToFaders)
            aux.soloEnabled = false
            compare(content.selectedBlockType, StripBlockType.OutputBlock)
            compare(content.selectedAuxIndex, -1)
        }

        function test_ctrlWheelOnTheOutputBlock_data() {
            return [
                {tag: "Ctrl: one fader-curve step", modifiers: Qt.ControlModifier, fader: true},
                {tag: "Ctrl+Alt: one pan step", modifiers: Qt.ControlModifier | Qt.AltModifier, fader: false}
            ]
        }

        function test_ctrlWheelOnTheOutputBlock(data) {
            const channel = input(3)
            const oldGain = channel.faderGain
            const oldBalance = channel.output.pan.balance
            channel.faderGain = -10
            channel.output.pan.balance = 0
            const block = findChild(delegateAt(0, 2), "outputBlock")
            tryVerify(function() { return block.width > 0 && block.height > 0 }, 2000)
            const expectedGain = FaderResponseCurve.calculateOffset(-10, 1)
            mouseWheel(block, block.width / 2, block.height / 2, 0, 120, Qt.NoButton, data.modifiers)
            if (data.fader) {
                fuzzyCompare(channel.faderGain, expectedGain, 0.001)
                compare(channel.output.pan.balance, 0)
            } else {
                compare(channel.output.pan.balance, 1)
                fuzzyCompare(channel.faderGain, -10, 0.001)
            }
            channel.faderGain = oldGain
            channel.output.pan.balance = oldBalance
        }

        function test_aWheelWithoutCtrlLeavesTheFader() {
            const channel = input(3)
            const old = channel.faderGain
            const block = findChild(delegateAt(0, 2), "outputBlock")
            mouseWheel(block, block.width / 2, block.height / 2, 0, 120)
            compare(channel.faderGain, old)
        }

        function test_automixerBlockOnInputsWhileAMixerIsOn_data() {
            return [
                {tag: "both off", a: false, b: false, shown: false},
                {tag: "A on", a: true, b: false, shown: true},
                {tag: "B on", a: false, b: true, shown: true}
            ]
        }

        function test_automixerBlockOnInputsWhileAMixerIsOn(data) {
            automixer.mixerAEnabled = data.a
            automixer.mixerBEnabled = data.b
            const inputBlock = findChild(delegateAt(0, 2), "ammBlock")
            compare(inputBlock.visible, data.shown)
            compare(inputBlock.channel, input(3))
            const aux = slotOf(Orvenna.StripTypeAux)
            verify(!findChild(delegateAt(aux.bank, aux.slot), "ammBlock").visible, "only inputs have one")
        }

        function test_automixerBlockOpensTheChannelsView() {
            automixer.mixerAEnabled = true
            const block = findChild(delegateAt(0, 2), "ammBlock")
            tryVerify(function() { return block.width > 0 && block.height > 0 }, 2000)
            mouseClick(block)
            compare(uiModel.currentSelection, input(3))
            const stack = findChild(win, "viewStack")
            compare(stack.topViewName(), "Channel AMM Setup")
            stack.popAll()
        }

        function test_automixerBlockPressAndHoldSelectsItsBlockType() {
            automixer.mixerAEnabled = true
            const block = findChild(delegateAt(0, 2), "ammBlock")
            tryVerify(function() { return block.width > 0 && block.height > 0 }, 2000)
            uiModel.selectChannel(input(3))
            block.pressAndHold(null)
            compare(findChild(win, "channelContent").selectedBlockType, StripBlockType.AmmBlock)
            verify(block.showOverrideColor)
            compare(block.currentColor, colors.ammBlockLed)
            win.clearSelectedChannelBlock()
            verify(!block.showOverrideColor)
        }

        function test_hiddenBlocksKeepTheAutomixer() {
            automixer.mixerAEnabled = true
            const delegate = delegateAt(0, 2)
            delegate.hideBlocks = true
            verify(!findChild(delegate, "inputBlock").parent.visible, "the processing blocks hide")
            verify(findChild(delegate, "ammBlock").visible)
            verify(findChild(delegate, "outputBlock").visible)
            delegate.hideBlocks = false
        }

        // The safe setup view of a strip's channel, opened through its input block and the setup view's action.
        function openSafeSetup(delegate) {
            const stack = findChild(win, "viewStack")
            mouseClick(findChild(delegate, "inputBlock"))
            tryVerify(function() { return stack.topViewName() === "Channel Setup" && stack.currentItem !== null })
            const setup = stack.currentItem
            tryCompare(setup, "viewStatus", ViewStatus.Active)
            const actions = Array.from(setup.topBarActions).filter(function(a) { return a.text === "Safes" })
            compare(actions.length, 1, "the setup view offers its safes")
            actions[0].trigger()
            tryVerify(function() { return stack.topViewName() === "Channel Safe Setup" && stack.currentItem !== null })
            tryCompare(stack.currentItem, "viewStatus", ViewStatus.Active)
            return stack.currentItem
        }

        // A safe set in the channel's safe setup view marks the strip's block; the mark goes with the safe.
        function test_aSafeSetInTheSafeViewMarksTheStrip_data() {
            return [
                {tag: "trim", safeBlock: "trimSafe", safe: "trimSafeEnabled", stripBlock: "trimRow"},
                {tag: "dynamics 1", safeBlock: "dynamics1Safe", safe: "multiDynamicsSafeEnabled",
                 stripBlock: "dynamics1Block"},
                {tag: "dynamics 2", safeBlock: "dynamics2Safe", safe: "keyedDynamicsSafeEnabled",
                 stripBlock: "dynamics2Block"},
                {tag: "fader", safeBlock: "faderSafe", safe: "faderSafeEnabled", stripBlock: "outputBlock"},
                {tag: "mute", safeBlock: "muteSafe", safe: "muteSafeEnabled", stripBlock: "outputBlock"},
                {tag: "automixer", safeBlock: "stereoSafe", safe: "channelStereoSafeEnabled", stripBlock: "ammBlock",
                 automixer: true}
            ]
        }

        function test_aSafeSetInTheSafeViewMarksTheStrip(data) {
            automixer.mixerAEnabled = !!data.automixer
            const channel = input(2)
            const delegate = delegateAt(0, 1)
            const block = findChild(delegate, data.stripBlock)
            verify(block !== null, data.stripBlock + " is made")
            const markShown = function() {
                const mark = findChild(block, "safeMark")
                return mark !== null && mark.visible && mark.width > 0
            }
            verify(!markShown(), "no mark without the safe")
            const stack = findChild(win, "viewStack")

            mouseClick(findChild(openSafeSetup(delegate), data.safeBlock))
            verify(channel.safes[data.safe])
            stack.popAll()
            tryVerify(markShown, 2000, "the strip shows the mark")

            mouseClick(findChild(openSafeSetup(delegate), data.safeBlock))
            verify(!channel.safes[data.safe])
            stack.popAll()
            tryVerify(function() { return !markShown() }, 2000, "the mark goes with the safe")
        }

        // The tool window's fader of a strip of the first section.
        function toolFader(tools, strip) {
            const fader = findChild(findChild(tools.contentItem, "strip" + strip), "fader")
            verify(fader !== null)
            return fader
        }

        // Drags a channel fader by its cap, in small steps as a hand does.
        function dragCap(fader, dy) {
            const handle = findChild(fader, "handle")
            const x = fader.width / 2
            const y = handle.y + handle.height / 2
            mouseMove(fader, x, y)
            mousePress(fader, x, y)
            const steps = Math.max(1, Math.abs(dy) / 5)
            for (let i = 1; i <= steps; ++i)
                mouseMove(fader, x, y + dy * i / steps)
            mouseRelease(fader, x, y + dy)
        }

        // Where the cap of a channel fader sits for a gain.
        function capY(fader, gain) {
            const range = fader.height - findChild(fader, "handle").height
            return (1 - ResponseCurve.dBtoLinearConversion(gain, ResponseCurve.Default) / 511) * range
        }

        function test_theControlStripFaderFollowsTheSelectedChannel() {
            const first = input(1)
            const second = input(2)
            const oldGains = [first.faderGain, second.faderGain]
            first.faderGain = -20
            second.faderGain = -30
            const host = createTemporaryObject(controlStripComponent, root)
            tryCompare(host, "status", Loader.Ready)
            controlStrip = host.item
            const tools = Qt.createComponent("qrc:/WorksurfaceControls.qml").createObject(testCase)
            tools.selectedSection = 0
            tools.visible = true
            waitForRendering(tools.contentItem, 5000)
            const fader = findChild(controlStrip, "fader")
            const handle = findChild(fader, "handle")
            const firstBlock = findChild(delegateAt(0, 0), "outputBlock")
            const secondBlock = findChild(delegateAt(0, 1), "outputBlock")

            mouseClick(firstBlock)
            compare(controlStrip.channel, first)
            fuzzyCompare(handle.y, capY(fader, -20), 1)

            // Moved on the tool window, the cap follows.
            dragCap(toolFader(tools, 0), -60)
            tryVerify(function() { return first.faderGain > -15 }, 5000, "the tool window moves input 1")
            tryVerify(function() { return Math.abs(handle.y - capY(fader, first.faderGain)) <= 1 }, 5000,
                      "the cap follows the tool window")

            // A drag starts where the cap is: the first few pixels change the gain a little only.
            const before = first.faderGain
            const x = fader.width / 2
            const startY = handle.y + handle.height / 2
            mouseMove(fader, x, startY)
            mousePress(fader, x, startY)
            for (let i = 1; i <= 4; ++i)
                mouseMove(fader, x, startY - i)
            verify(Math.abs(first.faderGain - before) < 1.5,
                   "4 pixels move the gain from " + before + " to " + first.faderGain)
            for (let i = 1; i <= 10; ++i)
                mouseMove(fader, x, startY - 4 - i * 5)
            mouseRelease(fader, x, startY - 54)
            verify(first.faderGain > before, "dragged up, the gain rises")
            fuzzyCompare(handle.y, capY(fader, first.faderGain), 1)

            // Another channel and back: the cap shows each one's gain.
            mouseClick(secondBlock)
            compare(controlStrip.channel, second)
            fuzzyCompare(handle.y, capY(fader, -30), 1)
            mouseClick(firstBlock)
            compare(controlStrip.channel, first)
            fuzzyCompare(handle.y, capY(fader, first.faderGain), 1)

            // After a drag of its own the cap still follows every change.
            const dragged = first.faderGain
            dragCap(toolFader(tools, 0), 80)
            tryVerify(function() { return first.faderGain < dragged - 3 }, 5000, "the tool window moves input 1 down")
            tryVerify(function() { return Math.abs(handle.y - capY(fader, first.faderGain)) <= 1 }, 5000,
                      "the cap follows again")

            // A double click sets 0 dB.
            mouseDoubleClickSequence(fader, x, fader.height - 10)
            tryCompare(first, "faderGain", 0)
            fuzzyCompare(handle.y, capY(fader, 0), 1)

            tools.destroy()
            controlStrip = null
            first.faderGain = oldGains[0]
            second.faderGain = oldGains[1]
        }

        // The rows of a member list that the user sees: their texts, top to bottom.
        function shownMembers(list) {
            const rows = []
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                if (row && row.visible && row.height > 0 && row.opacity > 0)
                    rows.push({y: row.y, text: findChild(row, "memberName").text})
            }
            rows.sort((a, b) => a.y - b.y)
            return rows.map(row => row.text)
        }

        function test_aSoloStripListsTheSoloedChannels() {
            const solo = slotOf(Orvenna.StripTypeSolo)
            verify(solo !== null, "the default layout shows a solo strip")
            win.forceActiveFocus()
            for (let slot = 0; slot < 3; ++slot) {
                mouseClick(findChild(delegateAt(0, slot), "outputBlock"))
                keyClick(Qt.Key_S)
                verify(input(slot + 1).soloEnabled, "S solos input " + (slot + 1))
            }
            const list = findChild(delegateAt(solo.bank, solo.slot), "memberList")
            verify(list !== null)
            tryCompare(list, "count", 3)
            compare(shownMembers(list), ["Input 1", "Input 2", "Input 3"])
            const row = list.itemAtIndex(0)
            compare(row.height, 24)
            verify(findChild(row, "memberName").width > 0)

            win.currentLayer = 0
            mouseClick(findChild(delegateAt(0, 1), "outputBlock"))
            keyClick(Qt.Key_S)
            verify(!input(2).soloEnabled)
            delegateAt(solo.bank, solo.slot)
            tryCompare(list, "count", 2)
            compare(shownMembers(list), ["Input 1", "Input 3"])
        }

        function test_namesWithMarkupShowLiterally() {
            const channel = input(3)
            const old = channel.name
            channel.name = "<b>Kick</b>"
            const nameText = findChild(findChild(delegateAt(0, 2), "outputBlock"), "nameText")
            compare(nameText.text, "<b>Kick</b>")
            compare(nameText.textFormat, Text.PlainText)
            channel.name = old
        }
    }
}
