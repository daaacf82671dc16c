import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Worksurface 1.0

// The console window's block selection, spills, master-section bindings and pop-up indicators.
Item {
    id: root

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    // The program's first session load resets the engine; with no engine attached the reset gives up
    // with a warning 2 s after the load began. The tests start after it.
    Timer {
        id: firstLoadSettling
        interval: 2500
        running: true
    }

    Component {
        id: windowLoader
        Loader {
            source: "qrc:/Window.qml"
            width: root.width
            height: root.height
            focus: true
        }
    }

    function createWindow(testCase) {
        const host = testCase.createTemporaryObject(windowLoader, root)
        testCase.verify(host.status === Loader.Ready, "the console window loads")
        host.item.forceActiveFocus()
        return host.item
    }

    function firstInput() { return uiModel.session.channels.firstInputChannel() }

    TestCase {
        id: blocks
        name: "WindowBlockSelection"
        when: windowShown && !firstLoadSettling.running

        function cleanup() {
            preferences.auxesToFadersEnabled = false
            preferences.automixerWeightsOnFaders = false
            uiModel.selectChannel(null)
        }

        function test_controlTargets_data() {
            const aux = StripBlockType.AuxBlock
            const amm = StripBlockType.AmmBlock
            const output = StripBlockType.OutputBlock
            const eq = StripBlockType.EQBlock
            return [
                {tag: "aux, auxes to faders", block: aux, auxesToFaders: true, fader: aux, rotary: aux},
                {tag: "aux, auxes to faders, held to rotaries", block: aux, auxesToFaders: true, hold: true,
                 fader: output, rotary: aux},
                {tag: "aux without auxes to faders", block: aux, fader: output, rotary: aux},
                {tag: "eq, solo assigns auxes", block: eq, auxesToFaders: true, solo: true, fader: aux, rotary: eq},
                {tag: "amm, weights on faders", block: amm, ammOnFaders: true, fader: amm, rotary: output},
                {tag: "amm without weights on faders", block: amm, fader: output, rotary: amm}
            ]
        }

        function test_controlTargets(data) {
            const win = createWindow(blocks)
            const content = findChild(win, "channelContent")
            preferences.auxesToFadersEnabled = data.auxesToFaders === true
            preferences.automixerWeightsOnFaders = data.ammOnFaders === true
            win.selectChannelBlock(data.block)
            content.pressAndHoldAssignedAuxesToRotaries = data.hold === true
            content.soloAssignedAuxesToFaders = data.solo === true
            compare(win.selectedBlock, data.block)
            compare(content.faderControlTarget, data.fader)
            compare(content.rotaryControlTarget, data.rotary)
        }

        function test_anotherBlockDropsTheAuxSelection() {
            const win = createWindow(blocks)
            const content = findChild(win, "channelContent")
            const channel = firstInput()
            uiModel.selectChannel(channel)
            content.selectedAuxIndex = 0
            content.soloAssignedAuxesToFaders = true
            win.selectChannelBlock(StripBlockType.AuxBlock)
            compare(content.selectedAuxIndex, 0, "selecting the aux block keeps the aux")
            verify(content.selectedAux === channel.sends.auxSends.sendAt(0))
            uiModel.selectChannel(uiModel.session.channels.masterChannel())
            compare(content.selectedAux, null, "only an input channel has a selected aux")
            win.selectDynamics1Block()
            compare(content.selectedAuxIndex, -1)
            verify(!content.soloAssignedAuxesToFaders)
            compare(content.selectedBlockType, StripBlockType.Dynamics1Block)
            win.clearSelectedChannelBlock()
            compare(content.selectedBlockType, StripBlockType.OutputBlock)
        }
    }

    TestCase {
        id: spills
        name: "WindowSpills"
        when: windowShown && !firstLoadSettling.running

        function test_theSpillSetNeedsPinnedChannelsToShow() {
            const win = createWindow(spills)
            compare(uiModel.pinnedChannels.length, 0)
            win.toggleSpillset()
            verify(!win.showSpillset, "nothing to show without pinned channels")
            win.showSpillset = true
            win.toggleSpillset()
            verify(!win.showSpillset, "a shown spill set still hides")

            const channel = firstInput()
            uiModel.pinnedChannels.appendRow(channel)
            try {
                win.toggleSpillset()
                verify(win.showSpillset)
                win.enableOverviewAndSpillsetButtons(false)
                win.toggleSpillset()
                verify(win.showSpillset, "switched off by a view")
            } finally {
                uiModel.pinnedChannels.removeChannel(channel)
            }
        }

        function test_aControlGroupSpill() {
            const win = createWindow(spills)
            const group = uiModel.controlGroups.channel(0)
            verify(group !== null)
            win.enableCgSpill(group, true)
            verify(!win.showCGSpill, "an empty spill selection shows nothing")

            const channel = firstInput()
            group.addChannel(channel)
            group.addSpillSelection(channel)
            tryCompare(group.spillSelection, "length", 1)
            try {
                win.toggleCgSpill(group)
                verify(win.showCGSpill)
                verify(uiModel.cgSpillModel === group.spillSelection)
                compare(win.spilledCgChannelName, group.name)
                win.toggleCgSpill(group)
                verify(!win.showCGSpill)
            } finally {
                group.removeSpillSelection(channel)
                group.removeChannel(channel)
                tryCompare(group.spillSelection, "length", 0)
            }
        }
    }

    TestCase {
        id: masterSection
        name: "WindowMasterSection"
        when: windowShown && !firstLoadSettling.running

        property var masterChannel: null

        function init() { masterChannel = preferences.masterFaderChannel }

        function cleanup() {
            preferences.disableMasterMuteButton = false
            preferences.disableSnapshotButtons = false
        }

        function test_theMasterFaderFollowsTheMasterFaderChannel() {
            const win = createWindow(masterSection)
            const fader = findChild(win, "masterFader")
            verify(masterChannel !== null, "a new session has a master fader channel")
            verify(fader.active)
            const gain = masterChannel.faderGain
            compare(fader.value, gain)
            fader.faderMoved(-12.0)
            compare(masterChannel.faderGain, -12.0)
            compare(fader.value, -12.0)
            masterChannel.faderGain = 0.0
            compare(fader.value, 0.0, "the binding survives a move")
            win.lockConsole()
            verify(!fader.active, "a locked surface dims the fader")
            masterChannel.faderGain = gain
        }

        function test_theMasterMuteButton_data() {
            return [
                {tag: "enabled", disabled: false, toggles: true},
                {tag: "disabled in preferences", disabled: true, toggles: false}
            ]
        }

        function test_theMasterMuteButton(data) {
            const win = createWindow(masterSection)
            const button = findChild(win, "masterMuteButton")
            preferences.disableMasterMuteButton = data.disabled
            const before = masterChannel.muteEnabled
            button.buttonPressed()
            compare(masterChannel.muteEnabled, data.toggles ? !before : before)
            masterChannel.muteEnabled = before
            win.lockConsole()
            verify(!button.active, "a locked surface dims the button")
        }

        function test_layerButtonsAreActiveWhereTheyCanMove() {
            const win = createWindow(masterSection)
            const up = findChild(win, "layerUpButton")
            const down = findChild(win, "layerDownButton")
            verify(!up.active)
            verify(down.active)
            down.buttonPressed()
            compare(win.currentLayer, 1)
            verify(up.active)
            win.currentLayer = Math.ceil(uiModel.banks.count / win.visibleBankCount) - 1
            verify(!down.active)
            win.enableLayerButtons(false)
            verify(!up.active)
            up.buttonPressed()
            verify(win.currentLayer > 0, "a press while switched off does nothing")
        }

        function test_theSnapshotLogo() {
            const win = createWindow(masterSection)
            const logo = findChild(win, "snapshotLogo")
            const expected = uiModel.session.snapshots.count > 1 ? colors.brightIcon : colors.dimIcon
            compare(logo.color, expected)
            preferences.disableSnapshotButtons = true
            compare(logo.color, colors.black)
        }

        function test_theHeadphonePotSetsTheHeadphoneTrim() {
            const win = createWindow(masterSection)
            const before = ioModel.headphones.trim
            const pot = findChild(win, "headphonePot")
            const target = before > -20 ? before - 6 : before + 6
            pot.potTurned(target, 0.5)
            compare(ioModel.headphones.trim, target)
            ioModel.headphones.trim = before
        }
    }

    TestCase {
        id: indicators
        name: "WindowIndicators"
        when: windowShown && !firstLoadSettling.running

        function test_savedSnapshotTexts_data() {
            return [
                {tag: "one snapshot by name", fire: function() { snapshotManager.snapshotSaved("Verse") },
                 text: "Updated Snapshot:", subText: "Verse"},
                {tag: "one of a multiple save", fire: function() { snapshotManager.multipleSnapshotsSaved(1) },
                 text: "Updated 1 snapshot", subText: ""},
                {tag: "three at once", fire: function() { snapshotManager.multipleSnapshotsSaved(3) },
                 text: "Updated 3 snapshots", subText: ""}
            ]
        }

        function test_savedSnapshotTexts(data) {
            const win = createWindow(indicators)
            const indicator = findChild(win, "snapshotSavedIndicator")
            data.fire()
            compare(indicator.text, data.text)
            compare(indicator.subText, data.subText)
        }

        function test_savingTheCurrentSnapshotNamesIt() {
            const win = createWindow(indicators)
            const indicator = findChild(win, "snapshotSavedIndicator")
            snapshotManager.multipleSnapshotsSaved(2)
            win.saveSnapshot()
            tryCompare(indicator, "subText", uiModel.session.currentSnapshot.name)
            compare(indicator.text, "Updated Snapshot:")
        }
    }

    TestCase {
        id: badInput
        name: "WindowBadInput"
        when: windowShown && !firstLoadSettling.running

        function test_callsWithoutAChannelChangeNothing_data() {
            return [
                {tag: "scroll to no channel", call: function(win) { win.scrollToChannel(null) }},
                {tag: "toggle no control group", call: function(win) { win.toggleCgSpill(null) }},
                {tag: "spill no control group", call: function(win) { win.enableCgSpill(undefined, true) }},
                {tag: "presets without arguments", call: function(win) { win.openPresetsView() }, opens: "Presets"},
                {tag: "routing without properties", call: function(win) { win.openIORoutingView("Routing") },
                 opens: "Routing"}
            ]
        }

        function test_callsWithoutAChannelChangeNothing(data) {
            const win = createWindow(badInput)
            const stack = findChild(win, "viewStack")
            win.currentLayer = 1
            data.call(win)
            compare(win.currentLayer, 1)
            verify(!win.showCGSpill)
            compare(stack.topViewName(), data.opens === undefined ? "ChannelView" : data.opens)
            if (data.opens === "Presets")
                compare(stack.topView().scopeListPosition, 0)
        }
    }
}
