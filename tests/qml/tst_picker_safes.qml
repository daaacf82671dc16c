import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// Channel safes and the global scope on the real scopes of the loaded session.
Item {
    id: root

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    readonly property var safeNames: ["inputRouteSafeEnabled", "busModeSafeEnabled", "controlGroupMembersSafeEnabled",
        "channelStereoSafeEnabled", "channelNameSafeEnabled", "filtersSafeEnabled", "trimSafeEnabled",
        "delaySafeEnabled", "balanceAndWidthSafeEnabled", "valvixSafeEnabled", "preInsertSafeEnabled",
        "equaliserSafeEnabled", "multiDynamicsSafeEnabled", "keyedDynamicsSafeEnabled", "postInsertSafeEnabled",
        "auxSendsSafeEnabled", "groupAssignsSafeEnabled", "directOutsSafeEnabled", "muteSafeEnabled",
        "faderSafeEnabled", "panSafeEnabled"]
    readonly property var blockNames: ["stereoSafe", "socketSafe", "inputRouteSafe", "busModeSafe",
        "controlGroupMembersSafe", "channelNameSafe", "filtersSafe", "balanceAndWidthSafe", "trimSafe", "delaySafe",
        "valvixSafe", "preInsertSafe", "equaliserSafe", "dynamics1Safe", "dynamics2Safe", "postInsertSafe",
        "auxSendsSafe", "groupAssignsSafe", "directOutsSafe", "muteSafe", "faderSafe", "panSafe"]

    Component {
        id: windowLoader
        Loader {
            source: "qrc:/Window.qml"
            width: root.width
            height: root.height
        }
    }

    Component {
        id: outlinesLoader
        Loader {
            source: "qrc:/SafeOutlines.qml"
            width: 100
        }
    }

    function createWindow(testCase) {
        const host = testCase.createTemporaryObject(windowLoader, root)
        testCase.verify(host.status === Loader.Ready, "the console window loads")
        return host.item
    }

    function setAll(scope, value) {
        for (let i = 0; i < safeNames.length; ++i)
            scope[safeNames[i]] = value
    }

    function setSafes(scope) {
        const set = []
        for (let i = 0; i < safeNames.length; ++i) {
            if (scope[safeNames[i]])
                set.push(safeNames[i])
        }
        return set
    }

    function firstOfType(type) {
        const channels = uiModel.session.channels
        for (let i = 0; i < channels.count; ++i) {
            if (channels.at(i).type === type)
                return channels.at(i)
        }
        return null
    }

    function anySender() {
        const ports = ioModel.ports
        for (let p = 0; p < ports.count; ++p) {
            const devices = ports.portAt(p).devices
            for (let d = 0; d < devices.count; ++d) {
                const cards = devices.deviceAt(d).cards
                for (let c = 0; c < cards.count; ++c) {
                    if (cards.senderSocketCountAt(c) > 1)
                        return [cards.senderSocket(c, 0), cards.senderSocket(c, 1)]
                }
            }
        }
        return []
    }

    function openSafes(testCase, channel) {
        const win = createWindow(testCase)
        uiModel.selectChannel(channel)
        win.openChannelSafeSetupView()
        const stack = testCase.findChild(win, "viewStack")
        testCase.tryVerify(function() {
            return stack.topViewName() === "Channel Safe Setup" && stack.currentItem !== null
        })
        const view = stack.currentItem
        testCase.tryCompare(view, "viewStatus", ViewStatus.Active)
        testCase.compare(view.channel, channel)
        return view
    }

    function enabledBlocks(testCase, view) {
        const enabled = []
        for (let i = 0; i < blockNames.length; ++i) {
            const block = testCase.findChild(view, blockNames[i])
            if (block.enabled && block.visible)
                enabled.push(blockNames[i])
        }
        return enabled
    }

    TestCase {
        id: channelSafes
        name: "ChannelSafes"
        when: windowShown

        property var touched: []

        // The channel views of the destroyed windows finish building before the engine goes.
        function cleanupTestCase() { wait(1500) }

        function cleanup() {
            for (let i = 0; i < touched.length; ++i) {
                setAll(touched[i].safes, false)
                touched[i].socketPropertiesScope.enabled = false
                const receiver = touched[i].inputSockets
                if (receiver) {
                    receiver.leftSocket.setAudioSource(null)
                    receiver.rightSocket.setAudioSource(null)
                }
            }
            touched = []
            uiModel.selectChannel(null)
        }

        function test_eachKindEnablesItsBlocks_data() {
            return [
                {tag: "control group", type: Orvenna.StripTypeControlGroup,
                 blocks: ["controlGroupMembersSafe", "channelNameSafe", "muteSafe", "faderSafe"]},
                {tag: "aux", type: Orvenna.StripTypeAux,
                 blocks: ["stereoSafe", "busModeSafe", "channelNameSafe", "filtersSafe", "trimSafe", "delaySafe",
                          "valvixSafe", "preInsertSafe", "equaliserSafe", "dynamics1Safe", "dynamics2Safe",
                          "postInsertSafe", "directOutsSafe", "muteSafe", "faderSafe"]},
                {tag: "matrix", type: Orvenna.StripTypeMatrix,
                 blocks: ["channelNameSafe", "filtersSafe", "trimSafe", "delaySafe", "valvixSafe", "preInsertSafe",
                          "equaliserSafe", "dynamics1Safe", "dynamics2Safe", "postInsertSafe", "directOutsSafe",
                          "muteSafe", "faderSafe"]},
                {tag: "unrouted input", type: Orvenna.StripTypeInput,
                 blocks: ["stereoSafe", "inputRouteSafe", "channelNameSafe", "filtersSafe", "balanceAndWidthSafe",
                          "trimSafe", "delaySafe", "valvixSafe", "preInsertSafe", "equaliserSafe", "dynamics1Safe",
                          "dynamics2Safe", "postInsertSafe", "auxSendsSafe", "groupAssignsSafe", "directOutsSafe",
                          "muteSafe", "faderSafe", "panSafe"]}
            ]
        }

        function test_eachKindEnablesItsBlocks(data) {
            const channel = firstOfType(data.type)
            touched = [channel]
            const view = openSafes(channelSafes, channel)
            compare(enabledBlocks(channelSafes, view), data.blocks)
            verify(!findChild(view, "cgNameSafe").visible)
        }

        function test_fullSafeOnSetsTheKindsSafesOnly_data() {
            return [
                {tag: "control group", type: Orvenna.StripTypeControlGroup,
                 safes: ["controlGroupMembersSafeEnabled", "channelNameSafeEnabled", "muteSafeEnabled",
                         "faderSafeEnabled"]},
                {tag: "master", type: Orvenna.StripTypeMaster,
                 safes: ["channelStereoSafeEnabled", "channelNameSafeEnabled", "filtersSafeEnabled", "trimSafeEnabled",
                         "delaySafeEnabled", "valvixSafeEnabled", "preInsertSafeEnabled", "equaliserSafeEnabled",
                         "multiDynamicsSafeEnabled", "keyedDynamicsSafeEnabled", "postInsertSafeEnabled",
                         "directOutsSafeEnabled", "muteSafeEnabled", "faderSafeEnabled"]},
                {tag: "group", type: Orvenna.StripTypeGroup,
                 safes: ["busModeSafeEnabled", "channelStereoSafeEnabled", "channelNameSafeEnabled",
                         "filtersSafeEnabled", "trimSafeEnabled", "delaySafeEnabled", "valvixSafeEnabled",
                         "preInsertSafeEnabled", "equaliserSafeEnabled", "multiDynamicsSafeEnabled",
                         "keyedDynamicsSafeEnabled", "postInsertSafeEnabled", "groupAssignsSafeEnabled",
                         "directOutsSafeEnabled", "muteSafeEnabled", "faderSafeEnabled"]}
            ]
        }

        function test_fullSafeOnSetsTheKindsSafesOnly(data) {
            const channel = firstOfType(data.type)
            touched = [channel]
            setAll(channel.safes, false)
            const view = openSafes(channelSafes, channel)
            const action = view.topBarActions[0]
            compare(action.text, "Full Safe On")
            verify(!action.highlightEnabled)
            action.trigger()
            compare(setSafes(channel.safes).sort(), data.safes.slice().sort())
            verify(view.allSafesEnabled)
            compare(action.text, "Full Safe Off")
            verify(String(action.iconSource).endsWith("img/common/padlock-closed"))
            verify(action.highlightEnabled)
            action.trigger()
            compare(setSafes(channel.safes), [])
        }

        function test_anUnroutedInputKeepsItsSocketBlockAndScopeAlone() {
            const channel = firstOfType(Orvenna.StripTypeInput)
            touched = [channel]
            const view = openSafes(channelSafes, channel)
            const socketBlock = findChild(view, "socketSafe")
            verify(!socketBlock.enabled)
            compare(socketBlock.text, "Socket Properties")
            compare(socketBlock.opacity, 0.5)
            view.topBarActions[0].trigger()
            verify(!channel.socketPropertiesScope.enabled, "the socket scope is left alone")
            verify(channel.safes.inputRouteSafeEnabled)
            verify(view.allSafesEnabled, "all safes are on without the socket scope")
        }

        function test_aRoutedStereoInputNamesBothSenders() {
            const channel = firstOfType(Orvenna.StripTypeInput)
            touched = [channel]
            const senders = anySender()
            verify(senders.length === 2, "a card with two senders")
            channel.isStereo = true
            channel.inputSockets.leftSocket.setAudioSource(senders[0])
            channel.inputSockets.rightSocket.setAudioSource(senders[1])
            const view = openSafes(channelSafes, channel)
            const socketBlock = findChild(view, "socketSafe")
            tryVerify(function() { return socketBlock.enabled })
            compare(socketBlock.text, senders[0].name + " " + senders[0].number + "\n" + senders[1].name + " "
                    + senders[1].number + "\nSocket Properties")
            view.topBarActions[0].trigger()
            verify(channel.socketPropertiesScope.enabled, "a routed input's socket properties are safed too")
            verify(view.allSafesEnabled)
            mouseClick(socketBlock)
            verify(!channel.socketPropertiesScope.enabled)
            verify(!view.allSafesEnabled)
            channel.isStereo = false
        }

        function test_aClickTogglesTheBlocksSafe_data() {
            return [
                {tag: "equaliser", block: "equaliserSafe", safe: "equaliserSafeEnabled"},
                {tag: "delay", block: "delaySafe", safe: "delaySafeEnabled"},
                {tag: "fader", block: "faderSafe", safe: "faderSafeEnabled"},
                {tag: "insert A", block: "preInsertSafe", safe: "preInsertSafeEnabled"},
                {tag: "pan", block: "panSafe", safe: "panSafeEnabled"}
            ]
        }

        function test_aClickTogglesTheBlocksSafe(data) {
            const channel = firstOfType(Orvenna.StripTypeInput)
            touched = [channel]
            const view = openSafes(channelSafes, channel)
            const block = findChild(view, data.block)
            mouseClick(block)
            verify(channel.safes[data.safe])
            verify(block.locked)
            compare(findChild(block, "blockBackground").color, colors.safe)
            verify(findChild(block, "padlock").visible)
            compare(setSafes(channel.safes), [data.safe])
            mouseClick(block)
            verify(!channel.safes[data.safe])
            verify(!findChild(block, "padlock").visible)
        }

        function test_aSoloChannelClosesTheView() {
            const channel = firstOfType(Orvenna.StripTypeInput)
            const view = openSafes(channelSafes, channel)
            uiModel.selectChannel(uiModel.session.channels.soloChannel1())
            tryVerify(function() { return view.viewStatus !== ViewStatus.Active })
        }
    }

    TestCase {
        id: globalScope
        name: "GlobalScope"
        when: windowShown

        readonly property var scope: uiModel.session.globalScope

        // The channel views of the destroyed windows finish building before the engine goes.
        function cleanupTestCase() { wait(1500) }

        function cleanup() {
            setAll(scope.globalChannelScope, false)
            scope.socketPropertiesScope.enabled = false
            scope.effectsScopeEnabled = false
            scope.graphicEqScopeEnabled = false
            scope.matrixScopeEnabled = false
            scope.controlGroupNameEnabled = true
            scope.crossfadesEnabled = true
            scope.automixerScopeEnabled = true
        }

        function openGlobal() {
            const win = createWindow(globalScope)
            const view = findChild(win, "viewStack").openView("qrc:/GlobalScopeSetupView.qml", "Global Scope", {})
            tryCompare(view, "viewStatus", ViewStatus.Active)
            return view
        }

        function blockColors(view) {
            const found = []
            const names = blockNames.concat(["cgNameSafe", "automixerScope", "crossfadesScope", "effectsScope",
                                             "graphicEqScope", "matrixScope"])
            for (let i = 0; i < names.length; ++i)
                found.push(String(findChild(findChild(view, names[i]), "blockBackground").color))
            return found
        }

        function test_disableAllGreysEveryBlockAndEnableAllGreensThem() {
            const view = openGlobal()
            const action = view.topBarActions[0]
            compare(view.title, "Global Scope Setup")
            compare(action.text, "Disable All")
            action.trigger()
            verify(view.allScopesEnabled)
            compare(action.text, "Enable All")
            verify(!scope.crossfadesEnabled)
            verify(!scope.automixerScopeEnabled)
            verify(scope.effectsScopeEnabled)
            verify(scope.graphicEqScopeEnabled)
            verify(scope.matrixScopeEnabled)
            verify(!scope.controlGroupNameEnabled)
            verify(scope.socketPropertiesScope.enabled)
            verify(scope.inputChannelScope.equaliserSafeEnabled, "every channel type is safe")
            verify(scope.controlGroupChannelScope.faderSafeEnabled)
            const grey = blockColors(view)
            for (let i = 0; i < grey.length; ++i)
                compare(grey[i], String(colors.mediumGrey), "block " + i)
            action.trigger()
            verify(!view.allScopesEnabled)
            verify(scope.crossfadesEnabled)
            verify(!scope.effectsScopeEnabled)
            const green = blockColors(view)
            for (let j = 0; j < green.length; ++j)
                compare(green[j], String(colors.darkGreen), "block " + j)
            verify(!findChild(findChild(view, "equaliserSafe"), "padlock").visible, "no padlocks")
        }

        function test_consoleWideBlocksToggleTheirFlag_data() {
            return [
                {tag: "AMM", block: "automixerScope", flag: "automixerScopeEnabled", lockedWhen: false},
                {tag: "crossfades", block: "crossfadesScope", flag: "crossfadesEnabled", lockedWhen: false},
                {tag: "FX", block: "effectsScope", flag: "effectsScopeEnabled", lockedWhen: true},
                {tag: "GEQ", block: "graphicEqScope", flag: "graphicEqScopeEnabled", lockedWhen: true},
                {tag: "matrix", block: "matrixScope", flag: "matrixScopeEnabled", lockedWhen: true},
                {tag: "CG name", block: "cgNameSafe", flag: "controlGroupNameEnabled", lockedWhen: false}
            ]
        }

        function test_consoleWideBlocksToggleTheirFlag(data) {
            const view = openGlobal()
            const block = findChild(view, data.block)
            const before = scope[data.flag]
            compare(block.locked, before === data.lockedWhen)
            mouseClick(block)
            compare(scope[data.flag], !before)
            compare(block.locked, !before === data.lockedWhen)
        }

        function test_aChannelBlockSafesEveryChannelType() {
            const view = openGlobal()
            mouseClick(findChild(view, "dynamics2Safe"))
            const types = ["inputChannelScope", "groupChannelScope", "auxChannelScope", "matrixChannelScope"]
            for (let i = 0; i < types.length; ++i)
                verify(scope[types[i]].keyedDynamicsSafeEnabled, types[i])
            verify(findChild(view, "socketSafe").enabled, "the global socket scope is editable")
            compare(findChild(view, "socketSafe").text, "Input Socket Properties")
        }
    }

    TestCase {
        id: outlines
        name: "SafeOutlines"
        when: windowShown

        function test_runsOfSafedBlocksGetOneOutlineEach_data() {
            return [
                {tag: "T T F T", flags: [true, true, false, true], runs: [[0, 2], [3, 1]]},
                {tag: "none", flags: [false, false, false, false], runs: []},
                {tag: "all", flags: [true, true, true, true], runs: [[0, 4]]},
                {tag: "F T F T", flags: [false, true, false, true], runs: [[1, 1], [3, 1]]}
            ]
        }

        function test_runsOfSafedBlocksGetOneOutlineEach(data) {
            const host = createTemporaryObject(outlinesLoader, root)
            const item = host.item
            item.blockHeight = 40
            item.blockSpacing = 4
            item.outlineFirst = data.flags[0]
            item.outlineSecond = data.flags[1]
            item.outlineThird = data.flags[2]
            item.outlineFourth = data.flags[3]
            const runs = findChild(item, "runs")
            compare(runs.count, data.runs.length)
            const drawn = []
            for (let i = 0; i < item.children.length; ++i) {
                if (item.children[i].border && item.children[i].visible)
                    drawn.push(item.children[i])
            }
            drawn.sort(function(a, b) { return a.y - b.y })
            compare(drawn.length, data.runs.length)
            for (let r = 0; r < data.runs.length; ++r) {
                compare(runs.get(r).start, data.runs[r][0])
                compare(runs.get(r).blocks, data.runs[r][1])
                const n = data.runs[r][1]
                compare(drawn[r].y, 44 * data.runs[r][0])
                compare(drawn[r].height, 40 * n + 4 * (n - 1))
                compare(drawn[r].width, 100)
            }
        }
    }
}
