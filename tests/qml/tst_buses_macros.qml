import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The macro table, the macro bar in the real console window's top bar and the macro view.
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

    // Reads back what the renderer drew for an item: grabbed at a scale, drawn on a canvas.
    Canvas {
        id: pixelReader

        function pixels(item, scale, testCase) {
            const size = Qt.size(Math.round(item.width * scale), Math.round(item.height * scale))
            let grabbed = false
            item.grabToImage(function(result) {
                grabbed_.source = result.url
                grabbed = true
            }, size)
            testCase.tryVerify(function() { return grabbed }, 2000, "the item is grabbed")
            const context = getContext("2d")
            context.clearRect(0, 0, width, height)
            context.drawImage(grabbed_, 0, 0)
            const data = context.getImageData(0, 0, size.width, size.height).data
            return {
                pixel: function(x, y) {
                    const i = (Math.round(y) * size.width + Math.round(x)) * 4
                    return Qt.rgba(data[i] / 255, data[i + 1] / 255, data[i + 2] / 255, data[i + 3] / 255)
                }
            }
        }

        width: 1000
        height: 250
        visible: false
        renderTarget: Canvas.Image

        Image {
            id: grabbed_
            asynchronous: false
            cache: false
            visible: false
        }
    }

    function createWindow(testCase) {
        const host = testCase.createTemporaryObject(windowLoader, root)
        testCase.verify(host.status === Loader.Ready, "the console window loads")
        return host.item
    }

    // Through the core, as a user's removal: clearing the list would leave the stored records.
    function removeAllMacros() {
        const macros = uiModel.session.macros
        while (macros.count > 0)
            macroManagerHelper.removeMacro(macros.itemAt(0).macroIndex)
    }

    function placeMacros(indices) {
        for (let i = 0; i < indices.length; ++i)
            macroManagerHelper.createMacro(indices[i], uiModel.session.macros.count)
    }

    function channelsOfType(type) {
        const found = []
        const channels = uiModel.session.channels
        for (let i = 0; i < channels.count; ++i) {
            const channel = channels.at(i)
            if (channel.type === type)
                found.push(channel)
        }
        return found
    }

    TestCase {
        id: table
        name: "MacroTable"
        when: windowShown

        // The last window's preloaded views may still be making their delegates.
        function cleanupTestCase() { wait(1000) }

        function cleanup() {
            root.removeAllMacros()
        }

        function test_outsideTheTable_data() {
            return [{tag: "49", index: 49}, {tag: "-1", index: -1}, {tag: "1000", index: 1000}]
        }

        function test_outsideTheTable(data) {
            const bar = findChild(createWindow(table), "macroBar")
            const manager = bar.macroManager
            const before = preferences.auxesToFadersEnabled
            manager.runMacro(data.index, true)
            manager.runMacro(data.index)
            compare(preferences.auxesToFadersEnabled, before)
            compare(manager.name(data.index), "")
            compare(manager.iconUrl(data.index), "")
            compare(manager.color(data.index), "black")
            compare(manager.iconRotation(data.index), 0)
            verify(!manager.isCheckable(data.index))
            verify(!manager.isChecked(data.index))
        }

        function test_rowsOfTheTable_data() {
            return [
                {tag: "first", index: 0, name: "Session Menu", icon: "img/mainmenu/snapshots", rotation: 0},
                {tag: "aux sends", index: 18, name: "Aux Sends View", icon: "/img/channelsetup/auxbus", rotation: 0},
                {tag: "re-fire, turned", index: 48, name: "Re-Fire Current Snapshot",
                    icon: "img/common/white-arrow", rotation: 90}
            ]
        }

        function test_rowsOfTheTable(data) {
            const manager = findChild(createWindow(table), "macroBar").macroManager
            compare(manager.macroArray.length, 49)
            compare(manager.name(data.index), data.name)
            compare(manager.iconUrl(data.index), data.icon)
            compare(manager.iconRotation(data.index), data.rotation)
        }

        function test_checkableMacroRunsWithItsCheckedState() {
            const manager = findChild(createWindow(table), "macroBar").macroManager
            const before = preferences.auxesToFadersEnabled
            verify(manager.isCheckable(12))
            verify(!manager.isCheckable(13))
            manager.runMacro(12, !before)
            compare(preferences.auxesToFadersEnabled, !before)
            compare(manager.isChecked(12), !before)
            manager.runMacro(12, before)
            compare(preferences.auxesToFadersEnabled, before)
        }

        function test_controlGroupRowsFollowTheGroup() {
            const manager = findChild(createWindow(table), "macroBar").macroManager
            const group = uiModel.controlGroups.channel(0)
            verify(group)
            group.muteEnabled = false
            compare(manager.name(21), "Mute " + group.name)
            manager.runMacro(21)
            verify(group.muteEnabled)
            compare(manager.name(21), "UnMute " + group.name)
            compare(manager.iconUrl(21), "img/common/unmute")
            manager.runMacro(21)
            verify(!group.muteEnabled)
            compare(manager.name(31), "Spill " + group.name)
        }

        function test_crossfadeRowNamesTheNextState() {
            const manager = findChild(createWindow(table), "macroBar").macroManager
            const scope = uiModel.session.globalScope
            const before = scope.crossfadesEnabled
            compare(manager.name(41), (before ? "Disable " : "Enable ") + "All Crossfades")
            manager.runMacro(41)
            compare(scope.crossfadesEnabled, !before)
            compare(manager.name(41), (before ? "Enable " : "Disable ") + "All Crossfades")
            manager.runMacro(41)
            compare(scope.crossfadesEnabled, before)
        }
    }

    TestCase {
        id: muting
        name: "MacroMuteAll"
        when: windowShown

        // The last window's preloaded views may still be making their delegates.
        function cleanupTestCase() { wait(1000) }

        property var group: null
        property var member: null

        function cleanup() {
            if (group && member)
                group.removeChannel(member)
            if (group)
                group.muteEnabled = false
            const all = uiModel.session.channels
            for (let i = 0; i < all.count; ++i)
                all.at(i).muteEnabled = false
        }

        function test_muteAllSkipsControlGroupMutesAndStrips() {
            const manager = findChild(createWindow(muting), "macroBar").macroManager
            const inputs = channelsOfType(Orvenna.StripTypeInput)
            group = uiModel.controlGroups.channel(0)
            member = inputs[1]
            group.addChannel(member)
            group.muteEnabled = true
            tryCompare(member, "controlGroupMuted", true)
            const memberMute = member.muteEnabled

            manager.muteAll(true)
            verify(inputs[0].muteEnabled)
            compare(member.muteEnabled, memberMute)
            verify(group.muteEnabled)
            const solos = channelsOfType(Orvenna.StripTypeSolo)
            for (let s = 0; s < solos.length; ++s)
                verify(!solos[s].muteEnabled, "solo strips are left alone")
            const others = channelsOfType(Orvenna.StripTypeControlGroup)
            for (let c = 1; c < others.length; ++c)
                verify(!others[c].muteEnabled, "control-group strips are left alone")

            manager.muteAll(false)
            verify(!inputs[0].muteEnabled)
            verify(group.muteEnabled, "unmute all leaves the group's own mute")
        }

        function test_unmuteAllAsksFirst() {
            const win = createWindow(muting)
            const manager = findChild(win, "macroBar").macroManager
            const input = channelsOfType(Orvenna.StripTypeInput)[0]
            input.muteEnabled = true
            manager.runMacro(14)
            const stack = findChild(win, "viewStack")
            compare(stack.topViewName(), "Confirm Unmute All")
            verify(input.muteEnabled)
            stack.topView().okClicked()
            verify(!input.muteEnabled)
        }
    }

    TestCase {
        id: paging
        name: "MacroBarPages"
        when: windowShown

        // The last window's preloaded views may still be making their delegates.
        function cleanupTestCase() { wait(1000) }

        function cleanup() {
            root.removeAllMacros()
        }

        function visibleDots(bar) {
            const indicator = findChild(bar, "pageIndicator")
            if (!indicator.visible)
                return 0
            let dots = 0
            for (let i = 0; i < indicator.children.length; ++i)
                if (indicator.children[i].objectName === "pageDot")
                    ++dots
            return dots
        }

        function test_pageDots_data() {
            return [
                {tag: "one macro", count: 1, dots: 0},
                {tag: "a full page", count: 10, dots: 0},
                {tag: "eleven macros", count: 11, dots: 2},
                {tag: "twenty-one", count: 21, dots: 3}
            ]
        }

        function test_pageDots(data) {
            if (settings.numberOfScreens !== 2)
                skip("the page size here is for two screens")
            const bar = findChild(createWindow(paging), "macroBar")
            const indices = []
            for (let i = 0; i < data.count; ++i)
                indices.push(i)
            placeMacros(indices)
            compare(bar.pageSize, 10)
            compare(uiModel.session.macros.count, data.count)
            tryVerify(function() { return visibleDots(bar) === data.dots }, 1000, "page dots")
        }

        function test_clickRunsAndSwipePages() {
            if (settings.numberOfScreens !== 2)
                skip("the page size here is for two screens")
            const bar = findChild(createWindow(paging), "macroBar")
            placeMacros([12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9])
            tryVerify(function() { return visibleDots(bar) === 2 })
            const before = preferences.auxesToFadersEnabled
            const list = findChild(bar, "macroList")
            tryVerify(function() { return findChild(bar, "barTile") !== null })
            const firstTile = findChild(bar, "barTile")
            verify(firstTile)
            compare(firstTile.macroIndex, 12)
            mouseClick(firstTile)
            compare(preferences.auxesToFadersEnabled, !before)
            compare(firstTile.checked, !before)
            mouseClick(firstTile)
            compare(preferences.auxesToFadersEnabled, before)
            compare(bar.currentPage, 0)
            mouseDrag(list, bar.pageWidth * 0.75, bar.height / 2, -bar.pageWidth / 3, 0)
            tryCompare(bar, "currentPage", 1)
            tryCompare(list, "contentX", bar.pageWidth)
        }
    }

    TestCase {
        id: macroView
        name: "MacroView"
        when: windowShown

        // The last window's preloaded views may still be making their delegates.
        function cleanupTestCase() { wait(1000) }

        function cleanup() {
            root.removeAllMacros()
            settings.setConsoleType(ConsoleSettings.TervaneZorlo)
        }

        function test_emptyBarOpensTheMacroViewOnHold() {
            const win = createWindow(macroView)
            const bar = findChild(win, "macroBar")
            compare(uiModel.session.macros.count, 0)
            mousePress(bar, bar.width / 2, bar.height / 2)
            tryVerify(function() { return findChild(win, "viewStack").topViewName() === "Macros" }, 3000)
            mouseRelease(bar, bar.width / 2, bar.height / 2)
        }

        function test_closingTheViewReturnsToTheFirstPage() {
            if (settings.numberOfScreens !== 2)
                skip("the page size here is for two screens")
            const win = createWindow(macroView)
            const bar = findChild(win, "macroBar")
            for (let i = 0; i < 12; ++i)
                macroManagerHelper.createMacro(i, uiModel.session.macros.count)
            const view = win.openMacroView()
            tryCompare(view, "viewStatus", ViewStatus.Active)
            bar.showPage(1)
            compare(bar.currentPage, 1)
            findChild(win, "viewStack").pop()
            tryCompare(bar, "macroViewOnTop", false)
            compare(bar.currentPage, 0)
        }

        function test_placedMacrosLeaveTheList() {
            const win = createWindow(macroView)
            placeMacros([3])
            const view = win.openMacroView()
            verify(view)
            tryCompare(view, "viewStatus", ViewStatus.Active)
            const list = view.unplacedMacros
            compare(list.count, 48)
            verify(!list.contains(3))
            verify(list.contains(0))
            compare(list.itemAt(3).macroIndex, 4)
            verify(findChild(win, "macroBar").macroViewOnTop)
        }

        function test_dropsMoveMacrosBetweenListAndBar() {
            const win = createWindow(macroView)
            const view = win.openMacroView()
            tryCompare(view, "viewStatus", ViewStatus.Active)
            const bar = findChild(win, "macroBar")
            const list = view.unplacedMacros
            const barArea = findChild(bar, "barDropArea")
            const listArea = findChild(view, "listDropArea")

            // A list tile dropped on the bar is placed at its end.
            const grid = findChild(view, "unplacedGrid")
            verify(grid)
            tryVerify(function() { return findChild(grid.contentItem, "listTile") !== null })
            const listTile = findChild(grid.contentItem, "listTile")
            const macroIndex = listTile.macroIndex
            listTile.Drag.active = true
            dropOn(listTile, barArea)
            compare(uiModel.session.macros.count, 1)
            compare(uiModel.session.macros.itemAt(0).macroIndex, macroIndex)
            verify(!list.contains(macroIndex))

            // A bar tile dropped on the list leaves the session and is appended to the list.
            tryVerify(function() { return findChild(bar, "barTile") !== null })
            const barTile = findChild(bar, "barTile")
            dropOn(barTile, listArea)
            compare(uiModel.session.macros.count, 0)
            compare(list.itemAt(list.count - 1).macroIndex, macroIndex)
        }

        function tileTitled(container, name, title) {
            const found = []
            collectNamed(container, name, found)
            return found.find(function(tile) { return tile.title === title }) || null
        }

        function collectNamed(item, name, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name)
                    found.push(child)
                collectNamed(child, name, found)
            }
        }

        function near(colour, expected) {
            return Math.abs(colour.r - expected.r) < 0.1 && Math.abs(colour.g - expected.g) < 0.1
                    && Math.abs(colour.b - expected.b) < 0.1
        }

        // The colour the console window shows at a point of an item, read from a quarter-size picture.
        function shownColour(win, item, x, y) {
            const point = item.mapToItem(win, x, y)
            return pixelReader.pixels(win, 0.25, macroView).pixel(point.x * 0.25, point.y * 0.25)
        }

        // "Mute All" held in the macro view and dragged to the bar in small moves stays in sight over
        // the top bar and lands on the bar; the bar's titles break between words, never inside one.
        function test_draggingMuteAllToTheBar_data() {
            return [{tag: "Zorlo", console: ConsoleSettings.TervaneZorlo},
                    {tag: "Qesk", console: ConsoleSettings.TervaneQesk}]
        }

        function test_draggingMuteAllToTheBar(data) {
            settings.setConsoleType(data.console)
            wait(500)
            const win = createWindow(macroView)
            const bar = findChild(win, "macroBar")
            const stack = findChild(win, "viewStack")
            waitForRendering(bar)
            mousePress(bar, bar.width / 4, bar.height / 2)
            tryVerify(function() { return stack.topViewName() === "Macros" }, 3000, "hold opens the macro view")
            mouseRelease(bar, bar.width / 4, bar.height / 2)
            const view = stack.currentItem
            tryCompare(view, "viewStatus", ViewStatus.Active)
            const grid = findChild(view, "unplacedGrid")
            tryVerify(function() { return tileTitled(grid, "listTile", "Mute All") !== null }, 3000)
            const tile = tileTitled(grid, "listTile", "Mute All")
            waitForRendering(grid)

            const start = tile.mapToItem(root, tile.width / 2, tile.height / 2)
            const end = bar.mapToItem(root, bar.width / 4, bar.height / 2)
            mousePress(root, start.x, start.y)
            tryCompare(tile, "dragging", true, 3000, "held, the tile is lifted")
            const steps = 20
            let seenOverTheBar = false
            for (let i = 1; i <= steps; ++i) {
                const x = start.x + (end.x - start.x) * i / steps
                const y = start.y + (end.y - start.y) * i / steps
                mouseMove(root, x, y, 20, Qt.LeftButton)
                if (y < bar.mapToItem(root, 0, bar.height).y && !seenOverTheBar) {
                    seenOverTheBar = true
                    waitForRendering(tile)
                    const icon = findChild(tile, "macroTile")
                    const shown = shownColour(win, icon, icon.width * 0.15, icon.height * 0.15)
                    verify(near(shown, icon.color), "the dragged tile is drawn over the top bar: " + shown)
                }
            }
            verify(seenOverTheBar)
            mouseRelease(root, end.x, end.y, Qt.LeftButton, Qt.NoModifier, 20)
            tryCompare(uiModel.session.macros, "count", 1)
            compare(uiModel.session.macros.itemAt(0).macroIndex, 13)

            placeMacros([11, 0, 1, 12, 18, 41, 48, 5, 21])
            tryVerify(function() { return tileTitled(bar, "barTile", "Re-Fire Current Snapshot") !== null })
            waitForRendering(bar)
            const tiles = []
            collectNamed(bar, "barTile", tiles)
            compare(tiles.length, 10)
            for (const barTile of tiles) {
                const title = findChild(barTile, "macroTitle")
                const words = barTile.title.split(" ").length
                verify(title.lineCount <= words, barTile.title + " breaks inside a word: " + title.lineCount + " lines")
                verify(title.contentWidth <= title.width + 1, barTile.title + " runs past its tile")
            }
            stack.pop()
        }

        // Moves a tile over a drop area and drops it there, as a drag ends.
        function dropOn(tile, area) {
            const target = area.mapToItem(tile.parent, area.width / 2, area.height / 2)
            tile.dragging = true
            tile.x = target.x - tile.width / 2
            tile.y = target.y - tile.height / 2
            wait(0)
            tile.endDrag(true)
        }
    }
}
