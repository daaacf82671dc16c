import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Orvenna.ResponseCurves 1.0
import Tervane.Components 2.0

// The aux list of the strips, the aux sends setup and the group assign view, in the real console window.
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

    function createWindow(testCase) {
        const host = testCase.createTemporaryObject(windowLoader, root)
        testCase.verify(host.status === Loader.Ready, "the console window loads")
        return host.item
    }

    function channelsOfType(type) {
        const found = []
        const channels = uiModel.session.channels
        for (let i = 0; i < channels.count; ++i) {
            if (channels.at(i).type === type)
                found.push(channels.at(i))
        }
        return found
    }

    function firstInput() { return uiModel.session.channels.firstInputChannel() }

    // The aux channel a send feeds, found by its bus.
    function busChannelOf(send) {
        const auxes = channelsOfType(Orvenna.StripTypeAux)
        for (let i = 0; i < auxes.length; ++i) {
            if (auxes[i].busId === send.busId)
                return auxes[i]
        }
        return null
    }

    TestCase {
        id: auxList
        name: "AuxList"
        when: windowShown

        // The last window\'s preloaded views may still be making their delegates.
        function cleanupTestCase() { wait(1000) }

        property var sends: firstInput().sends.auxSends
        property var savedLevels: []

        function init() {
            savedLevels = []
            for (let i = 0; i < sends.count; ++i)
                savedLevels.push({level: sends.sendAt(i).level, enabled: sends.sendAt(i).enabled})
        }

        function cleanup() {
            for (let i = 0; i < savedLevels.length; ++i) {
                sends.sendAt(i).enabled = savedLevels[i].enabled
                sends.sendAt(i).level = savedLevels[i].level
            }
            uiModel.selectChannel(null)
            settings.setConsoleType(ConsoleSettings.TervaneZorlo)
        }

        function createList(win) {
            const list = win._createEmbedded("AuxList.qml", win, {
                model: sends, width: metrics.stripWidth, height: metrics.auxListHeight, z: 20000
            })
            verify(list)
            tryVerify(function() { return findChild(list, "busSendBlock") !== null })
            return list
        }

        function blockAt(list, row) {
            const view = findChild(list, "auxListView")
            view.positionViewAtIndex(row, ListView.Beginning)
            return view.itemAtIndex(row)
        }

        function test_ctrlWheelMovesAlongTheFaderCurve_data() {
            return [
                {tag: "-0.2 dB: one step", level: -0.2, delta: 120, steps: 1},
                {tag: "-10 dB: two steps", level: -10, delta: 120, steps: 2},
                {tag: "-10 dB down: two steps", level: -10, delta: -120, steps: -2},
                {tag: "+0.2 dB: one step", level: 0.2, delta: -120, steps: -1}
            ]
        }

        function test_ctrlWheelMovesAlongTheFaderCurve(data) {
            const list = createList(createWindow(auxList))
            const send = sends.sendAt(0)
            send.enabled = true
            send.level = data.level
            const expected = FaderResponseCurve.calculateOffset(data.level, data.steps)
            const block = blockAt(list, 0)
            mouseWheel(block, block.width / 2, block.height / 2, 0, data.delta, Qt.NoButton, Qt.ControlModifier)
            fuzzyCompare(send.level, expected, 0.001)
        }

        function test_plainWheelLeavesTheLevel() {
            const list = createList(createWindow(auxList))
            const send = sends.sendAt(0)
            send.level = -10
            const block = blockAt(list, 0)
            mouseWheel(block, block.width / 2, block.height / 2, 0, 120, Qt.NoButton, Qt.NoModifier)
            fuzzyCompare(send.level, -10, 0.001)
        }

        // Held past the list's press delay, as a hand does.
        function rightClick(block) {
            mousePress(block, 10, 10, Qt.RightButton)
            wait(120)
            mouseRelease(block, 10, 10, Qt.RightButton)
        }

        function test_rightClickTogglesTheSendOnly() {
            const win = createWindow(auxList)
            const list = createList(win)
            const pressed = createTemporaryObject(spyComponent, auxList, {target: list, signalName: "pressed"})
            const content = findChild(win, "channelContent")
            const send = sends.sendAt(1)
            const before = send.enabled
            rightClick(blockAt(list, 1))
            compare(send.enabled, !before)
            compare(content.selectedAuxIndex, -1)
            compare(pressed.count, 0)
            rightClick(blockAt(list, 1))
            compare(send.enabled, before)
        }

        function test_leftClickSelectsTheRow_data() {
            return [
                {tag: "auxes on faders", toFaders: true, blockType: StripBlockType.AuxBlock},
                {tag: "auxes not on faders", toFaders: false, blockType: StripBlockType.OutputBlock}
            ]
        }

        function test_leftClickSelectsTheRow(data) {
            const before = preferences.auxesToFadersEnabled
            preferences.auxesToFadersEnabled = data.toFaders
            const win = createWindow(auxList)
            const list = createList(win)
            const pressed = createTemporaryObject(spyComponent, auxList, {target: list, signalName: "pressed"})
            const content = findChild(win, "channelContent")
            const send = sends.sendAt(2)
            const before2 = send.enabled
            mouseClick(blockAt(list, 2), 10, 10)
            compare(content.selectedAuxIndex, 2)
            compare(content.selectedBlockType, data.blockType)
            compare(pressed.count, 1)
            compare(send.enabled, before2)
            preferences.auxesToFadersEnabled = before
        }

        function test_pressAndHoldAssignsToRotaries() {
            const win = createWindow(auxList)
            const list = createList(win)
            const content = findChild(win, "channelContent")
            const block = blockAt(list, 3)
            mousePress(block, 10, 10)
            tryCompare(content, "selectedAuxIndex", 3, 2000)
            mouseRelease(block, 10, 10)
            verify(content.pressAndHoldAssignedAuxesToRotaries)
            compare(content.selectedBlockType, StripBlockType.AuxBlock)
        }

        // The input strips of the channel view's first bank.
        function inputStrips(win) {
            const view = findChild(win, "viewStack").topChannelView
            let bank = null
            tryVerify(function() { bank = findChild(view, "bank0"); return bank !== null }, 5000)
            const strips = []
            for (let i = 0; i < 10; ++i) {
                const strip = findChild(bank, "strip" + i)
                if (strip && strip.channel && strip.channel.type === Orvenna.StripTypeInput)
                    strips.push(strip)
            }
            verify(strips.length > 1, "the first bank holds inputs")
            return strips
        }

        function firstSendBlock(strip) {
            let block = null
            tryVerify(function() {
                block = findChild(findChild(strip, "auxListView"), "busSendBlock")
                return block !== null && block.visible
            }, 5000)
            return block
        }

        // A short send name shows whole beside the level the row shows while it is active: on the strip
        // a click selects, and on every strip once a press and hold puts the aux on the rotaries.
        function test_aShortSendNameShowsWholeBesideTheLevel_data() {
            const rows = []
            for (const console of [{name: "Zorlo", type: ConsoleSettings.TervaneZorlo},
                                   {name: "Qesk", type: ConsoleSettings.TervaneQesk}]) {
                rows.push({tag: console.name + ", click on the row", console: console.type, hold: false,
                           name: "Wedge 1", everyStrip: false},
                          {tag: console.name + ", press and hold on the row", console: console.type, hold: true,
                           name: "Wedge 1", everyStrip: true},
                          {tag: console.name + ", click, a default name", console: console.type, hold: false,
                           name: "Aux 24", everyStrip: false})
            }
            return rows
        }

        function test_aShortSendNameShowsWholeBesideTheLevel(data) {
            const bus = busChannelOf(sends.sendAt(0))
            const oldName = bus.name
            bus.name = data.name
            settings.setConsoleType(data.console)
            const win = createWindow(auxList)
            const strips = inputStrips(win)
            const pressed = firstSendBlock(strips[0])
            if (data.hold) {
                mousePress(pressed, 10, 10)
                tryVerify(function() { return findChild(win, "channelContent").pressAndHoldAssignedAuxesToRotaries },
                          2000)
                mouseRelease(pressed, 10, 10)
            } else {
                mousePress(pressed, 10, 10)
                wait(120)
                mouseRelease(pressed, 10, 10)
            }
            for (const strip of (data.everyStrip ? strips : [strips[0]])) {
                const block = firstSendBlock(strip)
                tryCompare(block, "active", true)
                const label = findChild(block, "sendName")
                let level = null
                tryVerify(function() { level = findChild(block, "levelLabel"); return level !== null })
                tryCompare(label, "text", data.name)
                verify(!label.truncated, data.name + " shows whole on " + strip.channel.name)
                const nameRight = label.mapToItem(block, label.contentWidth, 0).x
                const levelLeft = level.mapToItem(block, 0, 0).x
                verify(nameRight <= levelLeft, data.name + " ends at " + nameRight + ", before the level at " + levelLeft)
            }
            bus.name = oldName
        }

        function test_markupInBusNamesShowsLiterally() {
            const send = sends.sendAt(0)
            const bus = busChannelOf(send)
            const oldName = bus.name
            bus.name = "<b>Mon</b>"
            tryCompare(send, "name", "<b>Mon</b>")
            const list = createList(createWindow(auxList))
            const label = findChild(blockAt(list, 0), "sendName")
            compare(label.text, "<b>Mon</b>")
            compare(label.textFormat, Text.PlainText)
            bus.name = oldName
        }

        // The rows below the view are not shown until the wheel brings them in, with their sends.
        function test_aRowScrolledIntoViewShowsItsSend() {
            const list = createList(createWindow(auxList))
            const view = findChild(list, "auxListView")
            const rowsInView = Math.round((view.height + view.spacing) / list.blockHeight)
            verify(sends.count > rowsInView, "more sends than rows in view")
            const row = rowsInView
            const below = view.itemAtIndex(row)
            verify(below === null || !below.visible, "the row below the view is not shown")
            for (let i = 0; i < 20 && view.contentY < list.blockHeight; ++i) {
                mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
                wait(20)
            }
            let item = null
            tryVerify(function() { item = view.itemAtIndex(row); return item !== null && item.visible }, 2000)
            compare(findChild(item, "sendName").text, sends.sendAt(row).name)
            verify(findChild(item, "levelBar").visible)
        }

        // A bus renamed while the strips of another layer are hidden: its sends there show the new
        // name once the user turns to that layer, and not before.
        function test_aRenameReachesTheHiddenLayerWhenShown() {
            const win = createWindow(auxList)
            const view = findChild(win, "viewStack").topChannelView
            const layer = view.visibleBankCount
            // The hidden layer's strips are made after the first frame.
            let strip = null
            tryVerify(function() {
                const cell = findChild(view, "bank" + layer)
                strip = cell ? findChild(cell, "strip0") : null
                return strip !== null
            }, 5000)
            verify(strip.channel && strip.channel.type === Orvenna.StripTypeInput, "the second layer opens on an input")
            const send = strip.channel.sends.auxSends.sendAt(0)
            const bus = busChannelOf(send)
            const oldName = bus.name
            let label = null
            tryVerify(function() { label = findChild(strip, "sendName"); return label !== null }, 5000)
            verify(!label.visible, "the second layer is hidden")
            bus.name = "Wedge L"
            tryCompare(send, "name", "Wedge L")
            verify(label.text !== "Wedge L", "a hidden send is not laid out again")
            win.forceActiveFocus()
            keyClick(Qt.Key_Down)
            tryCompare(view, "currentLayerIndex", 1)
            verify(label.visible)
            compare(label.text, "Wedge L")
            keyClick(Qt.Key_Up)
            tryCompare(view, "currentLayerIndex", 0)
            bus.name = oldName
        }

        function test_listsShareOneScrollPosition() {
            const win = createWindow(auxList)
            const first = createList(win)
            const content = findChild(win, "channelContent")
            content.auxListY = metrics.stripBlockHeightSmall * 2
            const second = createList(win)
            compare(findChild(first, "auxListView").contentY, content.auxListY)
            compare(findChild(second, "auxListView").contentY, content.auxListY)
            content.auxListY = 0
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: setup
        name: "ChannelAuxSendsSetup"
        when: windowShown

        // The last window\'s preloaded views may still be making their delegates.
        function cleanupTestCase() { wait(1000) }

        property bool savedSolo: false

        function init() {
            savedSolo = preferences.soloOnChannelBusSetupSelect
        }

        function cleanup() {
            soloChannel.clearSolos()
            preferences.soloOnChannelBusSetupSelect = savedSolo
            uiModel.selectChannel(null)
        }

        function openSetup(win) {
            findChild(win, "macroBar").macroManager.runMacro(18)
            const stack = findChild(win, "viewStack")
            compare(stack.topViewName(), "Channel Aux Sends Setup")
            const view = stack.topView()
            tryCompare(view, "viewStatus", ViewStatus.Active)
            return view
        }

        function test_macroSelectsTheFirstInputAndOpens() {
            const win = createWindow(setup)
            const view = openSetup(win)
            compare(uiModel.currentSelection, firstInput())
            compare(view.channel, firstInput())
            compare(view.title, "Aux Sends")
        }

        function test_soloOnSelectFollowsTheSelection() {
            preferences.soloOnChannelBusSetupSelect = true
            const win = createWindow(setup)
            const view = openSetup(win)
            const sends = view.auxSends
            const bus1 = busChannelOf(sends.sendAt(0))
            const bus2 = busChannelOf(sends.sendAt(1))
            verify(bus1 && bus2)
            view.pressCell(sends.sendAt(0), 0)
            tryCompare(bus1, "soloEnabled", true)
            view.pressCell(sends.sendAt(1), 1)
            tryCompare(bus1, "soloEnabled", false)
            tryCompare(bus2, "soloEnabled", true)
            view.pressCell(sends.sendAt(1), 1)
            tryCompare(bus2, "soloEnabled", false)
            compare(view.selectedSend, null)
        }

        function test_selectionAssignsTheAuxBlock() {
            const win = createWindow(setup)
            const view = openSetup(win)
            const content = findChild(win, "channelContent")
            view.pressCell(view.auxSends.sendAt(2), 2)
            compare(content.selectedAuxIndex, 2)
            compare(content.selectedBlockType, StripBlockType.AuxBlock)
            verify(findChild(view, "positionColumn").visible)
            view.pressCell(view.auxSends.sendAt(2), 2)
            compare(content.selectedAuxIndex, -1)
            compare(content.selectedBlockType, StripBlockType.OutputBlock)
        }

        function test_anotherInputKeepsTheRow() {
            const win = createWindow(setup)
            const view = openSetup(win)
            view.pressCell(view.auxSends.sendAt(3), 3)
            const inputs = channelsOfType(Orvenna.StripTypeInput)
            uiModel.selectChannel(inputs[1])
            compare(view.channel, inputs[1])
            compare(view.selectedSend, inputs[1].sends.auxSends.sendAt(3))
        }

        // The texts a user sees in an item: shown, not transparent, with their place in the item.
        function shownTexts(item, within) {
            let found = []
            if (!item.visible || item.opacity === 0)
                return found
            if (item.text !== undefined && typeof item.text === "string" && item.text !== ""
                    && item.contentWidth !== undefined)
                found.push({text: item.text, rect: item.mapToItem(within, 0, 0, item.width, item.height)})
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(shownTexts(item.children[i], within))
            return found
        }

        function textsOf(item) { return shownTexts(item, item).map(entry => entry.text) }

        function inside(rect, item) {
            return rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= item.width + 0.5
                    && rect.y + rect.height <= item.height + 0.5
        }

        function overlap(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
        }

        function clickCell(view, row) {
            const grid = findChild(view, "auxGrid")
            grid.positionViewAtIndex(row, GridView.Contain)
            const cell = findChild(grid.itemAtIndex(row), "auxPanelItem")
            mouseClick(cell)
            compare(view.selectedSend, view.auxSends.sendAt(row))
        }

        function test_theRotariesNameWhatTheyTurn() {
            const win = createWindow(setup)
            const view = openSetup(win)
            let row = -1
            for (let i = 0; i < view.auxSends.count && row < 0; ++i) {
                if (view.auxSends.sendAt(i).isStereo)
                    row = i
            }
            verify(row >= 0, "the first input has a stereo send")
            const send = view.auxSends.sendAt(row)
            const wasEnabled = send.enabled
            send.enabled = true
            clickCell(view, row)
            const gain = findChild(view, "gainRotary")
            const pan = findChild(view, "panRotary")
            tryCompare(gain, "opacity", 1)
            tryCompare(pan, "opacity", 1)
            waitForRendering(view)
            compare(textsOf(findChild(gain, "primaryPart")).filter(text => text === "Gain").length, 1)
            compare(textsOf(findChild(gain, "secondaryPart")), ["Click to disable"])
            compare(textsOf(findChild(pan, "primaryPart")).filter(text => text === "Pan").length, 1)
            compare(textsOf(findChild(pan, "secondaryPart")), ["Click to reset"])
            for (const rotary of [gain, pan]) {
                const texts = shownTexts(rotary, rotary)
                for (let i = 0; i < texts.length; ++i) {
                    verify(inside(texts[i].rect, rotary), texts[i].text + " lies inside its rotary")
                    for (let j = i + 1; j < texts.length; ++j)
                        verify(!overlap(texts[i].rect, texts[j].rect), texts[i].text + " clear of " + texts[j].text)
                }
            }
            mouseClick(gain)
            tryVerify(function() { return !send.enabled }, 2000, "a click on the gain rotary disables the send")
            compare(textsOf(findChild(gain, "secondaryPart")), ["Click to enable"])
            mouseClick(gain)
            tryVerify(function() { return send.enabled }, 2000)
            send.enabled = wasEnabled
        }

        // The offsets run from a press in the middle of the gain rotary; d is the platform's drag distance.
        function test_aDragOnTheGainMovesTheLevelAndOnlyAClickToggles_data() {
            const d = Qt.styleHints.startDragDistance
            return [
                {tag: "a drag up", moves: [[0, -(d + 1)], [0, -(d + 20)]], toggles: false, steps: d + 20},
                {tag: "a drag down", moves: [[0, d + 20]], toggles: false, steps: -(d + 20)},
                {tag: "a click", moves: [], toggles: true, steps: 0},
                {tag: "a jitter within the drag distance", moves: [[d, -d], [-d, 0]], toggles: true, steps: 0},
            ]
        }

        function test_aDragOnTheGainMovesTheLevelAndOnlyAClickToggles(data) {
            const win = createWindow(setup)
            const view = openSetup(win)
            const send = view.auxSends.sendAt(0)
            const wasEnabled = send.enabled
            const oldLevel = send.level
            send.enabled = true
            send.level = -20
            clickCell(view, 0)
            const gain = findChild(view, "gainRotary")
            tryCompare(gain, "opacity", 1)
            const start = Qt.point(gain.width / 2, gain.height / 2)
            mousePress(gain, start.x, start.y)
            for (const move of data.moves)
                mouseMove(gain, start.x + move[0], start.y + move[1])
            const last = data.moves.length > 0 ? data.moves[data.moves.length - 1] : [0, 0]
            mouseRelease(gain, start.x + last[0], start.y + last[1])
            compare(send.enabled, !data.toggles)
            const position = FaderResponseCurve.reverseConversion(send.level)
            const expected = FaderResponseCurve.reverseConversion(-20) + 2 * data.steps
            verify(Math.abs(position - expected) < 1, "the level moved " + data.steps + " steps of two")
            send.enabled = wasEnabled
            send.level = oldLevel
        }

        function test_theCurrentPositionIsCheckedBesideItsText_data() {
            return [{tag: "Pre-Mute", position: Orvenna.Bus_PreMute},
                    {tag: "Pre-Fader", position: Orvenna.Bus_PreFade},
                    {tag: "Post-Fader", position: Orvenna.Bus_PostFade}]
        }

        function test_theCurrentPositionIsCheckedBesideItsText(data) {
            const win = createWindow(setup)
            const view = openSetup(win)
            const send = view.auxSends.sendAt(0)
            const oldType = send.type
            clickCell(view, 0)
            const column = findChild(view, "positionColumn")
            let button = null
            for (let i = 0; i < column.children.length; ++i) {
                const candidate = column.children[i]
                if (candidate.objectName === "positionButton" && findChild(candidate, "positionText").text === data.tag)
                    button = candidate
            }
            verify(button !== null)
            mouseClick(button)
            compare(send.type, data.position)
            for (let i = 0; i < column.children.length; ++i) {
                const other = column.children[i]
                if (other.objectName === "positionButton")
                    compare(findChild(other, "positionCheckmark").opacity, other === button ? 1 : 0)
            }
            const text = findChild(button, "positionText")
            const mark = findChild(button, "positionCheckmark")
            const textRect = text.mapToItem(button, 0, 0, text.contentWidth, text.height)
            const markRect = mark.mapToItem(button, 0, 0, mark.width, mark.height)
            verify(inside(textRect, button), "the text lies inside its button")
            verify(inside(markRect, button), "the check mark lies inside its button")
            verify(!overlap(textRect, markRect), "the check mark is beside the text")
            send.type = oldType
        }

        function test_assignOnSelectOffClearsTheSelection() {
            const win = createWindow(setup)
            const view = openSetup(win)
            const content = findChild(win, "channelContent")
            view.pressCell(view.auxSends.sendAt(1), 1)
            view.topBarActions[1].trigger()
            verify(!view.assignOnSelect)
            compare(view.selectedSend, null)
            compare(content.selectedAuxIndex, -1)
            view.pressCell(view.auxSends.sendAt(1), 1)
            compare(view.selectedSend, view.auxSends.sendAt(1))
            compare(content.selectedAuxIndex, -1, "no block is assigned")
        }
    }

    TestCase {
        id: groups
        name: "GroupAssigns"
        when: windowShown

        // The last window\'s preloaded views may still be making their delegates.
        function cleanupTestCase() { wait(1000) }

        function cleanup() {
            uiModel.selectChannel(null)
        }

        function cellOf(view, row) {
            const grid = findChild(view, "groupGrid")
            return grid.itemAtIndex(row)
        }

        function test_aGroupIsNeverAssignedToItself() {
            const group = channelsOfType(Orvenna.StripTypeGroup)[0]
            verify(group)
            uiModel.selectChannel(group)
            const win = createWindow(groups)
            const view = win.openGroupAssignView()
            tryCompare(view, "viewStatus", ViewStatus.Active)
            compare(view.channel, group)
            const assigns = group.sends.groupAssigns
            let own = -1
            let other = -1
            for (let i = 0; i < assigns.count; ++i) {
                if (assigns.sendAt(i).busId === group.busId)
                    own = i
                else if (other < 0)
                    other = i
            }
            verify(own >= 0 && other >= 0)
            tryVerify(function() { return cellOf(view, own) !== null })
            const ownBefore = assigns.sendAt(own).enabled
            mouseClick(findChild(cellOf(view, own), "groupCell"))
            compare(assigns.sendAt(own).enabled, ownBefore)
            const otherBefore = assigns.sendAt(other).enabled
            mouseClick(findChild(cellOf(view, other), "groupCell"))
            compare(assigns.sendAt(other).enabled, !otherBefore)
            mouseClick(findChild(cellOf(view, other), "groupCell"))
            compare(assigns.sendAt(other).enabled, otherBefore)
        }

        function test_inputShowsItsAssignCount() {
            const input = firstInput()
            uiModel.selectChannel(input)
            const win = createWindow(groups)
            const view = win.openGroupAssignView()
            tryCompare(view, "viewStatus", ViewStatus.Active)
            const assign = input.sends.groupAssigns.sendAt(0)
            const before = assign.enabled
            assign.enabled = !before
            tryCompare(findChild(view, "assignCount"), "text", String(input.sends.numberOfBusAssigns))
            assign.enabled = before
        }
    }

    TestCase {
        id: kinds
        name: "BusViewsForEveryChannelKind"
        when: windowShown

        // The last window\'s preloaded views may still be making their delegates.
        function cleanupTestCase() { wait(1000) }

        function cleanup() {
            uiModel.selectChannel(null)
        }

        function test_viewsOpenWithoutWarnings_data() {
            return [
                {tag: "no selection", type: -1},
                {tag: "input", type: Orvenna.StripTypeInput},
                {tag: "aux", type: Orvenna.StripTypeAux},
                {tag: "group", type: Orvenna.StripTypeGroup},
                {tag: "master", type: Orvenna.StripTypeMaster},
                {tag: "matrix", type: Orvenna.StripTypeMatrix},
                {tag: "control group", type: Orvenna.StripTypeControlGroup},
                {tag: "solo", type: Orvenna.StripTypeSolo}
            ]
        }

        function test_viewsOpenWithoutWarnings(data) {
            const channel = data.type < 0 ? null : channelsOfType(data.type)[0]
            if (data.type >= 0)
                verify(channel, "a channel of the kind")
            uiModel.selectChannel(channel)
            const win = createWindow(kinds)
            const stack = findChild(win, "viewStack")
            const openers = [
                function() { return win.openGroupAssignView() },
                function() { return stack.openView("qrc:/ChannelAuxSendsSetup.qml", "Channel Aux Sends Setup", {}) },
                function() { return win.openMatrixView() },
                function() { return win.openGEQView() },
                function() { return win.openMacroView() }
            ]
            for (let i = 0; i < openers.length; ++i) {
                const view = openers[i]()
                verify(view)
                wait(50)
                stack.popAll()
            }
        }
    }
}
