import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0

// The console window's openers put each view on the real view stack under its one name.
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
        id: openers
        name: "WindowOpeners"
        when: windowShown && !firstLoadSettling.running

        function cleanup() { uiModel.selectChannel(null) }

        function test_eachOpenerUsesItsName_data() {
            return [
                {tag: "audio sync", open: "openAudioSyncMenu", name: "Audio Sync Menu"},
                {tag: "channel setup", open: "openChannelSetupView", name: "Channel Setup"},
                {tag: "FX", open: "openFXView", name: "FX Rack"},
                {tag: "group assigns", open: "openGroupAssignView", name: "Group Assigns"},
                {tag: "graphic EQs", open: "openGEQView", name: "Graphic EQs"},
                {tag: "input processing", open: "openInputProcessingView", name: "Input Processing"},
                {tag: "dynamics 1", open: "openMultiDynamicsView", name: "Dynamics 1"},
                {tag: "dynamics 2", open: "openKeyedDynamicsView", name: "Dynamics 2"},
                {tag: "matrix", open: "openMatrixView", name: "Matrix"},
                {tag: "meter preferences", open: "openMeterPreferences", name: "Meter Preferences"},
                {tag: "session", open: "openSessionMenu", name: "Session"},
                {tag: "macros", open: "openMacroView", name: "Macros"},
                {tag: "channel AMM", open: "openChannelAutoMixView", name: "Channel AMM Setup"},
                {tag: "AMM", open: "openAutoMixerView", name: "AMM"},
                {tag: "channel safes", open: "openChannelSafeSetupView", name: "Channel Safe Setup", nothing: true},
                {tag: "I/O editor", open: "openIOSetupMenu", name: "I/O Editor", nothing: true},
                {tag: "equaliser", open: "openEqView", name: "Equaliser"},
                {tag: "main menu", open: "openMainMenu", name: "Main Menu"},
                {tag: "developer menu", open: "openDeveloperMenu", name: "Developer Menu"},
                {tag: "keyboard help", open: "openKeyboardHelpMenu", name: "Keyboard Shortcuts", nothing: true},
                {tag: "mouse help", open: "openMouseControlHelpMenu", name: "Mouse Controls", nothing: true}
            ]
        }

        function test_eachOpenerUsesItsName(data) {
            const win = createWindow(openers)
            const stack = findChild(win, "viewStack")
            const returned = win[data.open]()
            compare(stack.topViewName(), data.name)
            compare(stack.stackSize, 2)
            if (data.nothing)
                compare(returned, undefined)
            else
                verify(returned === stack.topView())
            win[data.open]()
            compare(stack.stackSize, 2, "a second opening brings the same view back")
        }

        function test_equaliserModes_data() {
            return [
                {tag: "bands", first: "openEqView", second: "openEqOrPassbandView", passband: false},
                {tag: "pass filters", first: "openPassbandView", second: "openEqOrPassbandView", passband: true},
                {tag: "bands after pass filters", first: "openPassbandView", second: "openEqView", passband: false}
            ]
        }

        function test_equaliserModes(data) {
            const win = createWindow(openers)
            const channel = firstInput()
            uiModel.selectChannel(channel)
            win[data.first]()
            const view = win[data.second]()
            compare(view.passbandSelected, data.passband)
            verify(view.model === channel.eq)
        }

        function test_processingViewsFollowTheirChannel() {
            const win = createWindow(openers)
            const channel = firstInput()
            const keyed = win.openKeyedDynamicsView()
            compare(keyed.dynamicsModel, null, "no model without a channel")
            compare(keyed.inputMeterModel, null)
            uiModel.selectChannel(channel)
            verify(keyed.dynamicsModel === channel.keyedDynamics)
            verify(!channel.keyedDynamics.sideChain.isRouted)
            verify(keyed.inputMeterModel === channel.multiDynamics.inputMeter)
            const multi = win.openMultiDynamicsView()
            verify(multi.dynamicsModel === channel.multiDynamics)
        }

        function test_channelPicker_data() {
            return [
                {tag: "defaults", args: [[], [], [], null, true], maxCount: -1, info: ""},
                {tag: "all given", args: [[], [], [], null, false, 3, "Pick three"], maxCount: 3, info: "Pick three"}
            ]
        }

        function test_channelPicker(data) {
            const win = createWindow(openers)
            const channel = firstInput()
            const args = data.args.slice()
            args[0] = [channel]
            const picker = win.openChannelPicker.apply(win, args)
            compare(findChild(win, "viewStack").topViewName(), "Channel Picker")
            compare(picker.selectedItems.length, 1)
            verify(picker.selectedItems[0] === channel)
            compare(picker.allowEmptySelection, args[4])
            compare(picker.maxSelectionCount, data.maxCount)
            compare(picker.infoText, data.info)
        }

        function test_presetsView_data() {
            return [
                {tag: "scopes given", scopes: [2, 3], showAll: true, position: 2, showAllShown: true},
                {tag: "no scopes, show-all not given", scopes: [], showAll: undefined, position: 0, showAllShown: false}
            ]
        }

        function test_presetsView(data) {
            const win = createWindow(openers)
            const stack = findChild(win, "viewStack")
            const channel = firstInput()
            compare(win.openPresetsView(channel, true, false, true, [], data.scopes, 1, data.showAll, 7), undefined)
            compare(stack.topViewName(), "Presets")
            const view = stack.topView()
            verify(view.channel === channel)
            verify(view.showLoadCreateOperations)
            verify(!view.showImportExportOperations)
            verify(view.showScopesColumn)
            compare(view.scopeListPosition, data.position)
            compare(view.showAllScopesButton, data.showAllShown)
            compare(view.creationScope, 1)
        }

        function test_routingViewsAreNamedByTheirTitle() {
            const win = createWindow(openers)
            const stack = findChild(win, "viewStack")
            const first = win.openIORoutingView("Input Routing", {}, true)
            compare(stack.topViewName(), "Input Routing")
            win.openIORoutingView("Output Routing", {}, true)
            compare(stack.topViewName(), "Output Routing")
            compare(stack.stackSize, 3)
            verify(first !== stack.topView())
        }
    }

    TestCase {
        id: overview
        name: "WindowOverview"
        when: windowShown && !firstLoadSettling.running

        function test_theOverviewFollowsTheLayerAndItsBankMoves() {
            const win = createWindow(overview)
            const stack = findChild(win, "viewStack")
            win.currentLayer = 1
            win.toggleOverview()
            const view = stack.topView()
            compare(stack.topViewName(), "Overview")
            verify(view.bankModel === uiModel.banks)
            compare(view.currentLayerIndex, 1)
            compare(view.visibleBankCount, win.visibleBankCount)
            verify(win._overviewVisible)

            view.banksMovingStarted()
            compare(win.currentLayer, -1)
            compare(view.currentLayerIndex, -1)
            view.banksMovingEnded()
            compare(win.currentLayer, 0)

            win.toggleOverview()
            win.toggleOverview()
            const reopened = stack.topView()
            verify(reopened !== view, "a closed overview is not kept on the desktop")
            win.currentLayer = 1
            reopened.banksMovingStarted()
            compare(win.currentLayer, -1, "the new overview is connected too")
            reopened.banksMovingEnded()
            compare(win.currentLayer, 0)

            win.toggleOverview()
            compare(stack.topViewName(), "ChannelView")
            verify(!win._overviewVisible)
        }

        function test_theOverviewButtonsCanBeSwitchedOff() {
            const win = createWindow(overview)
            const stack = findChild(win, "viewStack")
            win.enableOverviewAndSpillsetButtons(false)
            win.toggleOverview()
            compare(stack.topViewName(), "ChannelView")
            win.enableOverviewAndSpillsetButtons(true)
            win.toggleOverview()
            compare(stack.topViewName(), "Overview")
        }

        function test_aChangeOfTheScreenCountRebuildsTheChannelView() {
            const win = createWindow(overview)
            const stack = findChild(win, "viewStack")
            const before = stack.currentItem
            win.openChannelSetupView()
            win.numberOfScreenChanged()
            compare(stack.stackSize, 1)
            compare(stack.topViewName(), "ChannelView")
            verify(stack.currentItem !== before, "a new channel view")
            verify(stack.topChannelView === stack.currentItem)
        }
    }
}
