import QtQuick 2.15
import QtTest 1.2
import Tervane.Components 2.0
import orvenna 1.0

// The console overview, opened by the console window on the real banks, spill set and unassigned list.
Item {
    id: root

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    Timer { id: firstLoadSettling; interval: 2500; running: true }

    Component {
        id: windowLoader
        Loader {
            source: "qrc:/Window.qml"
            width: root.width
            height: root.height
            focus: true
        }
    }

    // What a drop area hands its handler, for the overview's drop functions.
    Component {
        id: dropEvent
        QtObject {
            property var source: null
            property bool accepted: true
            function accept() { accepted = true }
        }
    }

    TestCase {
        id: overviewCase
        name: "Overview"
        when: windowShown && !firstLoadSettling.running

        property var win: null
        property var stack: null
        property var overview: null
        readonly property var banks: uiModel.banks
        readonly property var pinned: uiModel.pinnedChannels
        readonly property var unused: uiModel.unusedChannels

        function cleanupTestCase() { wait(1000) }

        function init() {
            // The last test's window goes first: no view of it may follow the session's new banks.
            wait(100)
            sessionManager.loadCleanSession()
            tryCompare(uiModel.session, "sessionLoading", false, 20000)
            settings.setConsoleType(ConsoleSettings.TervaneZorlo)
            const host = createTemporaryObject(windowLoader, root)
            verify(host.status === Loader.Ready, "the console window loads")
            win = host.item
            stack = findChild(win, "viewStack")
            tryVerify(function() { return stack.topChannelView !== null }, 5000)
            win.toggleOverview()
            compare(stack.topViewName(), "Overview")
            overview = stack.currentItem
            tryCompare(overview, "viewStatus", ViewStatus.Active)
        }

        function cleanup() {
            UIViewState.overviewMode = OverviewMode.None
            settings.setConsoleType(ConsoleSettings.TervaneZorlo)
            overview = null
            stack = null
            win = null
        }

        function row(bankRow) {
            const grid = findChild(overview, "overviewBanks")
            tryVerify(function() { return findChild(grid, "bankRow" + bankRow) !== null }, 3000,
                      "bank row " + bankRow + " is built")
            return findChild(grid, "bankRow" + bankRow)
        }

        function slotOf(container, index) {
            const slots = []
            collectDragItems(container, slots)
            for (const item of slots) {
                if (item.sourceIndex === index)
                    return item
            }
            fail("no slot " + index)
        }

        function collectDragItems(item, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === "dragItem")
                    found.push(child)
                collectDragItems(child, found)
            }
        }

        function drop(source) {
            return createTemporaryObject(dropEvent, overviewCase, {source: source})
        }

        // One bank at a time, each built by the channel view before the next change.
        function bankCountTo(count) {
            while (bankManager.bankCount < count) {
                bankManager.addBank()
                wait(300)
            }
            while (bankManager.bankCount > count) {
                bankManager.removeBank(banks.lastBank().bankNumber)
                wait(300)
            }
            compare(bankManager.bankCount, count)
            wait(500)
        }

        function pinUpTo(count) {
            for (let i = 0; pinned.length < count; ++i) {
                const channel = banks.bankAt(1).channelAt(i) || banks.bankAt(2).channelAt(i - 10)
                pinned.appendRow(channel)
            }
            compare(pinned.length, count)
        }

        function test_bankChannelOntoAnOccupiedSlotOfAnotherBank() {
            UIViewState.overviewMode = OverviewMode.Edit
            const moved = banks.bankAt(0).channelAt(0)
            const displaced = banks.bankAt(1).channelAt(3)
            verify(moved && displaced)
            const event = drop(slotOf(row(0), 0))
            overview.dropOnBankSlot(event, banks.bankAt(1), 3)
            verify(event.accepted)
            compare(banks.bankAt(1).channelAt(3), moved)
            compare(banks.bankAt(0).channelAt(0), null)
            compare(unused.channel(unused.length - 1), displaced)
            compare(banks.bankIndexOfChannel(displaced), -1)
        }

        function test_aChannelDroppedOnItsOwnSlotStays() {
            UIViewState.overviewMode = OverviewMode.Edit
            const channel = banks.bankAt(0).channelAt(2)
            const unusedBefore = unused.length
            const event = drop(slotOf(row(0), 2))
            overview.dropOnBankSlot(event, banks.bankAt(0), 2)
            verify(event.accepted)
            compare(banks.bankAt(0).channelAt(2), channel)
            compare(unused.length, unusedBefore)
        }

        // A spill-set item never lands in a bank, the master bank or the unassigned grid: it only
        // leaves the spill set, and the channel stays where it was.
        function test_spillSetItemDroppedOnAPlace_data() {
            return [{tag: "bank slot", target: "bank"},
                    {tag: "master bank slot", target: "master"},
                    {tag: "unassigned grid", target: "unassigned"}]
        }

        function test_spillSetItemDroppedOnAPlace(data) {
            UIViewState.overviewMode = OverviewMode.Edit
            const channel = banks.bankAt(0).channelAt(4)
            pinned.appendRow(channel)
            if (data.target === "master")
                uiModel.masterBank = banks.bankAt(2)
            const occupant = banks.bankAt(2).channelAt(5)
            const unusedBefore = unused.length
            const item = slotOf(findChild(overview, "overviewSpillSet"), 0)
            compare(item.channelItem, channel)
            const event = drop(item)
            if (data.target === "unassigned")
                overview.dropOnUnassigned(event)
            else
                overview.dropOnBankSlot(event, banks.bankAt(2), 5)
            verify(event.accepted)
            verify(!pinned.containsChannel(channel))
            compare(banks.bankAt(0).channelAt(4), channel)
            compare(banks.bankAt(2).channelAt(5), occupant)
            compare(unused.length, unusedBefore)
        }

        // Unknown places are refused and no channel leaves its list.
        function test_dropsWithANegativeIndexAreRefused_data() {
            return [{tag: "bank, negative target", target: "bank", targetIndex: -1, sourceIndex: 1},
                    {tag: "bank, negative source", target: "bank", targetIndex: 6, sourceIndex: -1},
                    {tag: "master bank, negative target", target: "master", targetIndex: -1, sourceIndex: 1},
                    {tag: "master bank, negative source", target: "master", targetIndex: 6, sourceIndex: -1},
                    {tag: "unassigned, negative source", target: "unassigned", targetIndex: 0, sourceIndex: -1}]
        }

        function test_dropsWithANegativeIndexAreRefused(data) {
            UIViewState.overviewMode = OverviewMode.Edit
            uiModel.masterBank = banks.bankAt(2)
            const source = banks.bankAt(0)
            const channel = source.channelAt(1)
            const unusedBefore = unused.length
            const event = drop({sourceModel: source, sourceIndex: data.sourceIndex, channelItem: channel,
                                dragType: OverviewDragType.BankItem})
            if (data.target === "unassigned")
                overview.dropOnUnassigned(event)
            else
                overview.dropOnBankSlot(event, banks.bankAt(2), data.targetIndex)
            verify(!event.accepted)
            compare(source.channelAt(1), channel)
            compare(unused.length, unusedBefore)
        }

        function test_aRefusedInsertPutsTheChannelBack() {
            UIViewState.overviewMode = OverviewMode.Edit
            const source = banks.bankAt(0)
            const channel = source.channelAt(1)
            const event = drop(slotOf(row(0), 1))
            overview.dropOnBankSlot(event, banks.bankAt(1), settings.channelsPerBank)
            verify(!event.accepted)
            compare(source.channelAt(1), channel)
        }

        function test_bankChannelDroppedOnTheUnassignedGridIsUnassigned() {
            UIViewState.overviewMode = OverviewMode.Edit
            const channel = banks.bankAt(0).channelAt(6)
            const event = drop(slotOf(row(0), 6))
            overview.dropOnUnassigned(event)
            verify(event.accepted)
            compare(banks.bankAt(0).channelAt(6), null)
            compare(unused.channel(unused.length - 1), channel)
        }

        function test_addingToTheSpillSet_data() {
            return [{tag: "room left", pinnedBefore: 3, accepted: true, pinnedAfter: 4},
                    {tag: "ten pinned", pinnedBefore: 10, accepted: false, pinnedAfter: 10}]
        }

        function test_addingToTheSpillSet(data) {
            UIViewState.overviewMode = OverviewMode.Edit
            pinUpTo(data.pinnedBefore)
            const channel = banks.bankAt(0).channelAt(0)
            const event = drop(slotOf(row(0), 0))
            overview.addToSpillSet(event)
            compare(event.accepted, data.accepted)
            compare(pinned.length, data.pinnedAfter)
            compare(pinned.containsChannel(channel), data.accepted)
            compare(banks.bankAt(0).channelAt(0), channel, "the channel stays in its slot")
        }

        function test_aSpillSetItemDroppedOnTheSpillSetIsRefused() {
            pinUpTo(2)
            UIViewState.overviewMode = OverviewMode.Edit
            const event = drop(slotOf(findChild(overview, "overviewSpillSet"), 1))
            overview.addToSpillSet(event)
            verify(!event.accepted)
            compare(pinned.length, 2)
        }

        // Drags an item with the mouse until its centre is at a point of the overview and lets go there.
        // The item follows the mouse from where the drag started, so the last move makes up the lag.
        function dragTo(item, x, y) {
            mousePress(item, item.width / 2, item.height / 2)
            const start = item.mapToItem(overview, item.width / 2, item.height / 2)
            for (let i = 1; i <= 10; ++i)
                mouseMove(overview, start.x + (x - start.x) * i / 10, start.y + (y - start.y) * i / 10, -1, Qt.LeftButton)
            const centre = item.mapToItem(overview, item.width / 2, item.height / 2)
            const mouseX = 2 * x - centre.x
            const mouseY = 2 * y - centre.y
            mouseMove(overview, mouseX, mouseY, -1, Qt.LeftButton)
            mouseRelease(overview, mouseX, mouseY)
        }

        // The top left corner is bare once the grid has shrunk for editing.
        function test_anItemReleasedOverNothingGoesBack() {
            UIViewState.overviewMode = OverviewMode.Edit
            tryCompare(findChild(overview, "overviewBanks"), "scale", 0.8)
            const item = slotOf(row(0), 4)
            const channel = item.channelItem
            const unusedBefore = unused.length
            dragTo(item, 8, 8)
            verify(item.Drag.active === false)
            compare(item.Drag.target, null, "nothing took the drop")
            compare(item.parent, item.home)
            compare(item.x, 0)
            compare(item.y, 0)
            compare(banks.bankAt(0).channelAt(4), channel)
            compare(unused.length, unusedBefore)
        }

        function screenEdgeArea() {
            const areas = findChild(overview, "screenEdgeAreas")
            compare(areas.count, settings.numberOfScreens - 1)
            return areas.itemAt(0)
        }

        // Parked between the screens, over the slots of two banks; leaving Edit brings it home.
        function test_anItemParkedAtAScreenEdgeGoesBackWhenEditIsLeft_data() {
            return [{tag: "from the left", slot: 2, side: "left"},
                    {tag: "from the right", bankRow: 1, slot: 3, side: "right"},
                    {tag: "overview closed while parked", slot: 5, side: "left", close: true}]
        }

        function test_anItemParkedAtAScreenEdgeGoesBackWhenEditIsLeft(data) {
            UIViewState.overviewMode = OverviewMode.Edit
            tryCompare(findChild(overview, "overviewBanks"), "scale", 0.8)
            const area = screenEdgeArea()
            verify(area.visible && area.enabled)
            const bankRow = data.bankRow || 0
            const item = slotOf(row(bankRow), data.slot)
            const channel = item.channelItem
            const unusedBefore = unused.length
            const edge = area.mapToItem(overview, area.width / 2, 0)
            const y = item.mapToItem(overview, 0, item.height / 2).y
            dragTo(item, edge.x + (data.side === "left" ? -1 : 1) * metrics.stripWidth * 0.3, y)
            compare(item.parent, area, "parked at the screen edge")
            compare(item.x, data.side === "left" ? 0 : area.width - item.width)
            compare(banks.bankAt(bankRow).channelAt(data.slot), channel, "parking changes no model")
            compare(unused.length, unusedBefore)
            if (data.close) {
                win.toggleOverview()
                tryCompare(UIViewState, "overviewMode", OverviewMode.None)
                compare(banks.bankAt(bankRow).channelAt(data.slot), channel)
                compare(unused.length, unusedBefore)
                return
            }
            UIViewState.overviewMode = OverviewMode.None
            compare(item.parent, item.home)
            compare(item.x, 0)
            compare(item.y, 0)
            compare(banks.bankAt(bankRow).channelAt(data.slot), channel)
            compare(unused.length, unusedBefore)
        }

        function test_pickingBanks_data() {
            return [{tag: "4 banks", banks: 4, picks: [0, 1], picked: [0]},
                    {tag: "5 banks", banks: 5, picks: [0, 1, 2], picked: [0, 1]},
                    {tag: "unpick", banks: 5, picks: [0, 0, 1], picked: [1]}]
        }

        function test_pickingBanks(data) {
            compare(bankManager.minBankCount, 3)
            bankCountTo(data.banks)
            UIViewState.overviewMode = OverviewMode.EditBanks
            for (const bankRow of data.picks)
                mouseClick(row(bankRow))
            const expected = data.picked.map(function(bankRow) { return banks.bankAt(bankRow).bankNumber })
            compare(overview.pickedBanks, expected)
        }

        function action(text) {
            for (let i = 0; i < overview.topBarActions.length; ++i) {
                if (overview.topBarActions[i].text === text)
                    return overview.topBarActions[i]
            }
            fail("no action " + text)
        }

        function test_removingTwoBanksAsksAndRemovesThem() {
            bankCountTo(5)
            UIViewState.overviewMode = OverviewMode.EditBanks
            verify(!action("Remove Banks").enabled)
            const first = banks.bankAt(1).bankNumber
            const second = banks.bankAt(3).bankNumber
            mouseClick(row(1))
            mouseClick(row(3))
            verify(action("Remove Banks").enabled)
            const dialog = overview.confirmRemoveBanks()
            compare(stack.topViewName(), "Confirm")
            compare(dialog.title, "Confirm Remove Bank")
            compare(dialog.text, "You are going to delete 2 bank(s). Channels will be moved to unassigned channels. Continue?")
            dialog.okClicked()
            compare(bankManager.bankCount, 3)
            compare(overview.pickedBankCount, 0)
            for (let i = 0; i < banks.count; ++i)
                verify(banks.bankAt(i).bankNumber !== first && banks.bankAt(i).bankNumber !== second)
        }

        function test_addBankCompletesWithTheOverviewOpen() {
            bankCountTo(4)
            UIViewState.overviewMode = OverviewMode.EditBanks
            action("Add Bank").trigger()
            compare(bankManager.bankCount, 5)
            tryVerify(function() { return findChild(findChild(overview, "overviewBanks"), "bankRow4") !== null })
            compare(stack.topViewName(), "Overview")
        }

        function test_bankRowsDragFromPressOrAfterHold_data() {
            return [{tag: "Zorlo, no master, 6 banks", console: ConsoleSettings.TervaneZorlo, master: false, banks: 6, fromPress: true},
                    {tag: "Zorlo, master, 5 banks", console: ConsoleSettings.TervaneZorlo, master: true, banks: 5, fromPress: true},
                    {tag: "Zorlo, master, 6 banks", console: ConsoleSettings.TervaneZorlo, master: true, banks: 6, fromPress: false},
                    {tag: "Qesk, master, 6 banks", console: ConsoleSettings.TervaneQesk, master: true, banks: 6, fromPress: true}]
        }

        function test_bankRowsDragFromPressOrAfterHold(data) {
            // Arranged while the overview is closed, so that no bank row is being built meanwhile.
            win.toggleOverview()
            settings.setConsoleType(data.console)
            if (data.master) {
                uiModel.masterBank = banks.bankAt(1)
                wait(1000)
            }
            bankCountTo(data.banks)
            wait(1000)
            win.toggleOverview()
            overview = stack.currentItem
            tryCompare(overview, "viewStatus", ViewStatus.Active)
            UIViewState.overviewMode = OverviewMode.EditOrganizeBanks
            const bankRow = row(0)
            compare(bankRow.rowDragEnabled, data.fromPress)
            mousePress(bankRow)
            tryCompare(bankRow, "rowDragEnabled", true, 2000)
            mouseRelease(bankRow)
        }

        // Presses a top-bar action of the overview as the user does, once the bar has laid it out.
        function clickAction(text) {
            let found = null
            tryVerify(function() {
                const items = []
                collectNamed(win, "actionItem", items)
                found = items.find(function(item) { return item.visible && item.text === text }) || null
                return found !== null
            }, 3000, "the top bar shows " + text)
            waitForRendering(found)
            mouseClick(found)
        }

        function collectNamed(item, name, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name)
                    found.push(child)
                collectNamed(child, name, found)
            }
        }

        // Swap Banks: a bank row dragged onto a neighbour, beside it or below it, changes places with
        // it, in the overview and in the channel view.
        function test_draggingABankRowOntoItsNeighbourSwapsThem_data() {
            return [{tag: "Zorlo, beside", console: ConsoleSettings.TervaneZorlo, to: 1, fromPress: false},
                    {tag: "Zorlo, below", console: ConsoleSettings.TervaneZorlo, to: 2, fromPress: false},
                    {tag: "Qesk, beside", console: ConsoleSettings.TervaneQesk, to: 1, fromPress: true},
                    {tag: "Qesk, below", console: ConsoleSettings.TervaneQesk, to: 3, fromPress: true}]
        }

        // Switched while the overview is closed, which is then opened again.
        function useConsole(type) {
            if (type === settings.consoleType)
                return
            win.toggleOverview()
            settings.setConsoleType(type)
            wait(1000)
            win.toggleOverview()
            overview = stack.currentItem
            tryCompare(overview, "viewStatus", ViewStatus.Active)
        }

        function test_draggingABankRowOntoItsNeighbourSwapsThem(data) {
            useConsole(data.console)
            const first = banks.bankAt(0)
            const other = banks.bankAt(data.to)
            const firstChannel = first.channelAt(0)
            const otherChannel = other.channelAt(0)
            verify(firstChannel && otherChannel && firstChannel !== otherChannel)
            clickAction("Edit")
            clickAction("Edit Banks")
            clickAction("Swap Banks")
            compare(UIViewState.overviewMode, OverviewMode.EditOrganizeBanks)
            const grid = findChild(overview, "overviewBanks")
            tryCompare(grid, "scale", 0.8)
            wait(200)
            const from = row(0)
            const onto = row(data.to)
            const start = from.mapToItem(overview, from.width / 2, from.height / 2)
            const end = onto.mapToItem(overview, onto.width / 2, onto.height / 2)
            mousePress(overview, start.x, start.y)
            // With many banks a row moves only after press-and-hold.
            compare(from.rowDragEnabled, data.fromPress)
            tryCompare(from, "rowDragEnabled", true, 3000)
            const steps = 20
            for (let i = 1; i <= steps; ++i)
                mouseMove(overview, start.x + (end.x - start.x) * i / steps, start.y + (end.y - start.y) * i / steps,
                          20, Qt.LeftButton)
            mouseRelease(overview, end.x, end.y, Qt.LeftButton, Qt.NoModifier, 20)
            compare(banks.bankAt(0), other, "the neighbour's bank is first now")
            compare(banks.bankAt(data.to), first, "the dragged bank took its place")
            compare(first.bankIndex, data.to)
            compare(other.bankIndex, 0)
            compare(slotOf(row(0), 0).channelItem, otherChannel, "the overview's first row shows it")
            const view = stack.topChannelView
            tryVerify(function() {
                const strip = findChild(findChild(view, "bank0"), "strip0")
                return strip !== null && strip.channel === otherChannel
            }, 3000, "the channel view's first bank is the neighbour's")
            const moved = findChild(findChild(view, "bank" + data.to), "strip0")
            compare(moved.channel, firstChannel)
            wait(1100)
            compare(banks.bankAt(0), other, "nothing moves back after the release")
        }

        function namedChild(item, name) {
            const found = []
            collectNamed(item, name, found)
            return found.length > 0 ? found[0] : null
        }

        // A text's inked lines, in the coordinates of another item.
        function textBox(text, item) {
            const free = text.height - text.contentHeight
            const offset = text.verticalAlignment === Text.AlignBottom ? free
                                                                        : (text.verticalAlignment === Text.AlignVCenter ? free / 2 : 0)
            const top = text.mapToItem(item, 0, offset).y
            return {top: top, bottom: top + text.contentHeight}
        }

        // Every channel name of the overview's banks whole, above the icons and the gain, which ends
        // left of the meter; the pan value that Ctrl+Alt+wheel sets above the pan bar's handle, at any pan.
        function test_namesAndPanValuesStayClear_data() {
            return [{tag: "Zorlo", console: ConsoleSettings.TervaneZorlo},
                    {tag: "Qesk", console: ConsoleSettings.TervaneQesk}]
        }

        function test_namesAndPanValuesStayClear(data) {
            useConsole(data.console)
            const grid = findChild(overview, "overviewBanks")
            tryCompare(grid, "scale", 1.0)
            waitForRendering(grid)
            const slots = []
            collectDragItems(grid, slots)
            let twoDigitGroups = 0
            for (const item of slots) {
                if (!item.channelItem)
                    continue
                const name = namedChild(item, "nameText")
                verify(name, "a name on " + item.channelItem.name)
                if (/^Group 1[0-9]$/.test(item.channelItem.name))
                    ++twoDigitGroups
                verify(!name.truncated, item.channelItem.name + " shows whole, not as " + name.lineCount
                       + " elided line(s)")
                const nameBottom = textBox(name, item).bottom
                const gain = namedChild(item, "gainText")
                if (gain && gain.visible) {
                    verify(nameBottom <= gain.mapToItem(item, 0, 0).y - 16,
                           item.channelItem.name + " stays above the icons and the gain")
                    const meter = namedChild(item, "outputMeter")
                    const gainRight = gain.mapToItem(item, gain.leftPadding + gain.contentWidth, 0).x
                    if (meter && meter.visible)
                        verify(gainRight < meter.mapToItem(item, 0, 0).x,
                               gain.text + " of " + item.channelItem.name + " ends at " + gainRight
                               + ", left of the meter at " + meter.mapToItem(item, 0, 0).x)
                }
            }
            verify(twoDigitGroups > 0, "the banks show groups 10 and above")

            const input = slotOf(row(0), 1)
            const channel = input.channelItem
            const pan = channel.output.pan
            compare(pan.balance, 0)
            const loader = namedChild(input, "valueLoader")
            const bar = loader.parent
            // The handle is drawn 8 px square, centred on the bar's top edge.
            const handleTop = -4
            for (const step of [{notches: 0, text: "Centre"}, {notches: -37, text: "37%"}, {notches: 74, text: "37%"},
                                {notches: 63, text: "100%"}]) {
                for (let i = 0; i < Math.abs(step.notches); ++i)
                    mouseWheel(input, input.width / 2, input.height / 2, 0, step.notches > 0 ? 120 : -120,
                               Qt.NoButton, Qt.ControlModifier | Qt.AltModifier)
                tryVerify(function() { return loader.item !== null && loader.item.text === step.text }, 2000,
                          "the pan reads " + step.text)
                const value = loader.item
                verify(textBox(value, bar).bottom <= handleTop,
                       step.text + " ends at " + textBox(value, bar).bottom + ", above the handle at " + handleTop)
            }
            pan.balance = 0
        }

        // The contrast of two colours as a reader perceives it, 1 (none) to 21 (black on white).
        function contrast(a, b) {
            function luminance(c) {
                function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
                return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
            }
            const la = luminance(a)
            const lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // While a bank channel is dragged in Edit mode, the hints of the two places it may go to are
        // large enough and bright enough to be read on the console's background.
        function test_dropHintsCanBeReadDuringADrag_data() {
            return [{tag: "Zorlo", console: ConsoleSettings.TervaneZorlo},
                    {tag: "Qesk", console: ConsoleSettings.TervaneQesk}]
        }

        function test_dropHintsCanBeReadDuringADrag(data) {
            useConsole(data.console)
            clickAction("Edit")
            tryCompare(findChild(overview, "overviewBanks"), "scale", 0.8)
            const item = slotOf(row(0), 3)
            const channel = item.channelItem
            const start = item.mapToItem(overview, item.width / 2, item.height / 2)
            mousePress(overview, start.x, start.y)
            for (let i = 1; i <= 10; ++i)
                mouseMove(overview, start.x + 12 * i, start.y + 8 * i, 20, Qt.LeftButton)
            tryVerify(function() { return overview.dragActive }, 2000, "the channel is being dragged")
            const hints = {}
            for (const place of ["overviewSpillSet", "overviewUnassigned"]) {
                const hint = namedChild(findChild(overview, place), "dropHint")
                hints[hint.text] = hint
            }
            for (const text of ["Drop to add to Spill Set", "Drop to unassign from surface"]) {
                const hint = hints[text]
                verify(hint && hint.visible, text + " is shown")
                const shownHeight = hint.mapToItem(root, 0, hint.font.pixelSize).y - hint.mapToItem(root, 0, 0).y
                verify(shownHeight >= 14, text + " is drawn " + shownHeight + " px high")
                const ratio = contrast(hint.color, colors.background)
                verify(ratio >= 4.5, text + " has a contrast of " + ratio.toFixed(1))
            }
            for (let i = 9; i >= 0; --i)
                mouseMove(overview, start.x + 12 * i, start.y + 8 * i, 20, Qt.LeftButton)
            mouseRelease(overview, start.x, start.y, Qt.LeftButton, Qt.NoModifier, 20)
            tryCompare(item, "parent", item.home)
            compare(banks.bankAt(0).channelAt(3), channel)
        }

        // A spill-set item dragged above the spill set and let go there fades out growing, and only
        // then leaves the spill set.
        function test_aSpillSetItemDroppedOutOfTheSetFadesOutGrowing() {
            pinUpTo(2)
            clickAction("Edit")
            const dashboard = findChild(overview, "overviewSpillSet")
            tryCompare(dashboard, "scale", 0.8)
            const item = slotOf(dashboard, 0)
            const channel = item.channelItem
            const bank = banks.bankIndexOfChannel(channel)
            verify(bank >= 0)
            const start = item.mapToItem(overview, item.width / 2, item.height / 2)
            const end = dashboard.mapToItem(overview, dashboard.width / 2, -metrics.outputBlockHeight)
            mousePress(overview, start.x, start.y)
            const steps = 15
            for (let i = 1; i <= steps; ++i)
                mouseMove(overview, start.x + (end.x - start.x) * i / steps, start.y + (end.y - start.y) * i / steps,
                          20, Qt.LeftButton)
            tryCompare(item, "opacity", 0.4, 1000, "hovering the area above dims the item")
            // Every step of the animation is looked at, however few a loaded machine draws.
            let seen = false
            const look = function() {
                seen = seen || (pinned.containsChannel(channel) && item.scale > 1.5 && item.opacity < 0.4)
            }
            item.scaleChanged.connect(look)
            item.opacityChanged.connect(look)
            mouseRelease(overview, end.x, end.y, Qt.LeftButton, Qt.NoModifier, 20)
            tryVerify(function() { return seen }, 2000, "the item grows and fades before it goes")
            item.scaleChanged.disconnect(look)
            item.opacityChanged.disconnect(look)
            tryVerify(function() { return !pinned.containsChannel(channel) }, 2000, "the channel left the spill set")
            compare(pinned.length, 1)
            compare(banks.bankIndexOfChannel(channel), bank, "the channel stays in its bank")
        }

        function sceneRect(item) {
            const topLeft = item.mapToItem(overview, 0, 0)
            const bottomRight = item.mapToItem(overview, item.width, item.height)
            return {left: topLeft.x, top: topLeft.y, right: bottomRight.x, bottom: bottomRight.y}
        }

        function overlap(a, b) {
            return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom
        }

        // In Edit mode the arrows of the parking places between the screens are drawn, on both sides of
        // every screen edge, where they cover no channel block of the banks or the master bank.
        function test_screenEdgeArrowsLieClearOfTheBlocks_data() {
            return [{tag: "Zorlo", console: ConsoleSettings.TervaneZorlo},
                    {tag: "Qesk", console: ConsoleSettings.TervaneQesk},
                    {tag: "Qesk, master bank", console: ConsoleSettings.TervaneQesk, master: true}]
        }

        function test_screenEdgeArrowsLieClearOfTheBlocks(data) {
            useConsole(data.console)
            if (data.master)
                uiModel.masterBank = banks.bankAt(2)
            clickAction("Edit")
            const grid = findChild(overview, "overviewBanks")
            tryCompare(grid, "scale", 0.8)
            tryCompare(findChild(overview, "overviewMasterBank"), "scale", 0.8)
            // What the banks and the master bank show of their blocks: both clip them.
            const shownBlocks = []
            for (const container of [grid, findChild(overview, "overviewMasterBank")]) {
                const bounds = sceneRect(container)
                const blocks = []
                collectDragItems(container, blocks)
                for (const item of blocks) {
                    if (!item.visible || !item.channelItem)
                        continue
                    const rect = sceneRect(item)
                    const shown = {left: Math.max(rect.left, bounds.left), top: Math.max(rect.top, bounds.top),
                                   right: Math.min(rect.right, bounds.right), bottom: Math.min(rect.bottom, bounds.bottom)}
                    if (shown.left < shown.right && shown.top < shown.bottom)
                        shownBlocks.push(shown)
                }
            }
            verify(shownBlocks.length > 0)
            const areas = findChild(overview, "screenEdgeAreas")
            compare(areas.count, settings.numberOfScreens - 1)
            for (let i = 0; i < areas.count; ++i) {
                const area = areas.itemAt(i)
                verify(area.visible)
                const arrows = []
                collectNamed(area, "edgeArrow", arrows)
                verify(arrows.length >= 2, "screen edge " + (i + 1) + " shows arrows on both sides")
                for (const arrow of arrows) {
                    const rect = sceneRect(arrow)
                    verify(rect.bottom <= overview.height, "an arrow of screen edge " + (i + 1) + " is inside the view")
                    for (const block of shownBlocks)
                        verify(!overlap(rect, block), "an arrow of screen edge " + (i + 1) + " covers a block at "
                               + block.left + ", " + block.top)
                }
            }
        }

        function test_masterBankOfTheBankManagerFollowsTheConsole() {
            const bank = banks.bankAt(1)
            uiModel.masterBank = bank
            compare(bankManager.masterBank, bank)
            UIViewState.overviewMode = OverviewMode.Edit
            action("Clear Master").trigger()
            compare(uiModel.masterBank, null)
            compare(bankManager.masterBank, null)
        }

        function test_hidingTheOverviewEndsEditing() {
            bankCountTo(5)
            UIViewState.overviewMode = OverviewMode.EditBanks
            mouseClick(row(0))
            compare(overview.pickedBankCount, 1)
            win.toggleOverview()
            tryCompare(UIViewState, "overviewMode", OverviewMode.None)
            if (overview)
                compare(overview.pickedBankCount, 0)
        }
    }
}
