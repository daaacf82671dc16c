import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import PelmoraTest 1.0
import Tervane.Worksurface 1.0

// The root window over the real program: its menus, their shortcuts and what they do to the
// console window, the surface and the settings.
RootWindowTestCase {
    id: testCase

    name: "RootWindowMenus"

    // The window's views find their storage volumes under this name: folders of a temporary tree.
    property QtObject storageModel: TemporaryVolumes {}

    function menu(title) {
        const menus = root.menuBar.menus
        for (let i = 0; i < menus.length; ++i) {
            if (menus[i].title === title)
                return menus[i]
        }
        fail("no menu " + title)
    }

    function entry(parentMenu, text) {
        const items = parentMenu.items
        for (let i = 0; i < items.length; ++i) {
            if (items[i].text === text || items[i].title === text)
                return items[i]
        }
        fail("no entry " + text + " in " + parentMenu.title)
    }

    function activate() {
        root.requestActivate()
        tryVerify(function() { return root.activeFocusItem !== null })
    }

    // The visible text of a view that lies farthest left.
    function leftmostText(view) {
        let leftmost = null
        let leftmostX = 0
        findItem(view, function(item) {
            if (item.visible && typeof item.text === "string" && item.text !== "" && item.font !== undefined
                    && item.width > 0) {
                const x = item.mapToItem(scrollView(), 0, 0).x
                if (leftmost === null || x < leftmostX) {
                    leftmost = item
                    leftmostX = x
                }
            }
            return false
        })
        return leftmost
    }

    function lockScreen() {
        return findItem(consoleWindow(), function(item) {
            return typeof item.unlock === "function" && item._progress !== undefined
        })
    }

    function muteSoloIndicator(outputBlock) {
        return findItem(outputBlock, function(item) {
            return item.muteEnabled !== undefined && item.soloEnabled !== undefined && item !== outputBlock
        })
    }

    function switchTo(type) {
        if (settings.consoleType === type)
            return
        expectSizeHints(1)
        entry(entry(menu("Interface"), "Console Mode"), type === ConsoleSettings.TervaneQesk ? "Qesk" : "Zorlo").trigger()
        compare(settings.consoleType, type)
        // The scroll to the master screen runs again once the scroll bar has the new width.
        wait(20)
    }

    function initTestCase() {
        openWindow()
        compare(viewStack().topViewName(), "ChannelView")
    }

    function init() {
        root.width = settings.screenWidth + metrics.stripWidth
        root.height = settings.screenHeight
        uiModel.selectChannel(null)
        switchTo(ConsoleSettings.TervaneZorlo)
        consoleStatus.inDeveloperMode = false
        root.showControlStrip = true
        root.autoScroll = true
        viewStack().popAll()
        storageModel.detach("usb")
        storageModel.detach("usb2")
        activate()
    }

    // A case that failed while locked leaves the surface unlocked for the next.
    function cleanup() {
        if (lockScreen() !== null && lockScreen().visible)
            keyClick(Qt.Key_F2)
    }

    function test_aWindowOfTheConsoleScreens() {
        compare(root.title, "Tervane Pelmora Editor")
        compare(root.height, settings.screenHeight)
        compare(root.color, colors.background)
        compare(consoleWindow().width, settings.screenWidth * settings.numberOfScreens)
        compare(consoleWindow().height, scrollView().viewport.height)
        compare(root.maximumWidth, settings.screenWidth * settings.numberOfScreens + metrics.stripWidth)
        compare(Surface.settings.type, SurfaceSettings.Software)
        compare(Surface.settings.mode, SurfaceSettings.Zorlo)
    }

    function test_screenEntriesForTheConsoleModel_data() {
        return [
            { tag: "Zorlo", type: ConsoleSettings.TervaneZorlo, middleEnabled: false, middle: "", master: "2",
              sections: 2, masterSection: 1 },
            { tag: "Qesk", type: ConsoleSettings.TervaneQesk, middleEnabled: true, middle: "2", master: "3",
              sections: 3, masterSection: 2 },
        ]
    }

    function test_screenEntriesForTheConsoleModel(data) {
        const other = data.type === ConsoleSettings.TervaneQesk ? ConsoleSettings.TervaneZorlo : ConsoleSettings.TervaneQesk
        switchTo(other)
        consoleWindow().openMainMenu()
        consoleWindow().currentLayer = 1
        scrollView().scrollToScreen(1)

        switchTo(data.type)
        const interfaceMenu = menu("Interface")
        compare(entry(interfaceMenu, "Middle Screen").enabled, data.middleEnabled)
        compare(entry(interfaceMenu, "Middle Screen").shortcut, data.middle)
        compare(entry(interfaceMenu, "Master Screen").shortcut, data.master)
        verify(entry(entry(interfaceMenu, "Console Mode"), data.tag).checked)
        verify(!entry(entry(interfaceMenu, "Console Mode"), other === ConsoleSettings.TervaneQesk ? "Qesk" : "Zorlo").checked)
        // The stack starts again from a new channel view, on the master screen, at layer 0.
        compare(viewStack().stackSize, 1)
        compare(viewStack().topViewName(), "ChannelView")
        compare(consoleWindow().currentLayer, 0)
        compare(scrollView().currentScreen, data.sections)
        compare(contentX(), expectedContentX(data.sections))
        compare(Surface.settings.mode, data.type === ConsoleSettings.TervaneQesk ? SurfaceSettings.Qesk : SurfaceSettings.Zorlo)
        compare(Surface.sectionCount, data.sections)
        compare(Surface.masterSectionIndex, data.masterSection)
    }

    function test_theMenuBarHandsTheKeyboardBackToTheConsoleWindow() {
        // The item that holds the menu bar, as after a menu closes.
        const holder = root.menuBar.__contentItem.parent
        holder.forceActiveFocus()
        verify(consoleWindow().activeFocus)
        verify(!holder.activeFocus)
    }

    function test_screenShortcutsScroll() {
        keyClick(Qt.Key_1)
        compare(scrollView().currentScreen, 1)
        compare(contentX(), 0)
        keyClick(Qt.Key_2)
        compare(scrollView().currentScreen, 2)
        compare(contentX(), expectedContentX(2))
        verify(contentX() > 0)
    }

    function test_developerEntries_data() {
        return [
            { tag: "off", developer: false },
            { tag: "on", developer: true },
        ]
    }

    function test_developerEntries(data) {
        consoleStatus.inDeveloperMode = data.developer
        compare(menu("I/O").visible, data.developer)
        compare(menu("I/O").enabled, data.developer)
        compare(entry(menu("Interface"), "Worksurface").visible, data.developer)
        compare(entry(menu("Interface"), "Worksurface").enabled, data.developer)

        const surfaceWindow = surfaceControls()
        compare(surfaceWindow.visible, false)
        keyClick(Qt.Key_W, Qt.ControlModifier)
        compare(surfaceWindow.visible, data.developer)
        activate()
        keyClick(Qt.Key_W, Qt.ControlModifier)
        compare(surfaceWindow.visible, false)

        keyClick(Qt.Key_D, Qt.ControlModifier | Qt.ShiftModifier)
        compare(viewStack().topViewName(), data.developer ? "I/O Editor" : "ChannelView")
    }

    // The developer's I/O entries take the emulated card out of its slot at once.
    function test_disconnectEntriesEmptyTheirSlot() {
        consoleStatus.inDeveloperMode = true
        const port = wrexaController.data(wrexaController.index(1, 0), Qt.UserRole + 1)
        const card = wrexaController.wrexaCardFor(port)
        verify(card !== null)
        if (!card.connected) {
            wrexaController.connectWrexaCard(1, Port.Aes)
            tryCompare(card, "connected", true, 10000)
        }
        entry(menu("I/O"), "Disconnect Wrexa 2").trigger()
        tryCompare(card, "connected", false, 3000)
    }

    function surfaceControls() {
        const windows = root.data
        for (let i = 0; i < windows.length; ++i) {
            if (windows[i].title === "Worksurface controls")
                return windows[i]
        }
        fail("no tool window")
    }

    function test_entriesOpenTheirViews_data() {
        return [
            { tag: "keyboard help", menu: "Help", entry: "Keyboard Help", view: "Keyboard Shortcuts" },
            { tag: "mouse help", menu: "Help", entry: "Mouse Control Help", view: "Mouse Controls" },
        ]
    }

    function test_entriesOpenTheirViews(data) {
        entry(menu(data.menu), data.entry).trigger()
        compare(viewStack().topViewName(), data.view)
    }

    function test_onePressOfSpaceTogglesTheOverviewOnce() {
        keyClick(Qt.Key_Space)
        compare(viewStack().topViewName(), "Overview")
        compare(viewStack().stackSize, 2)
        keyClick(Qt.Key_Space)
        compare(viewStack().topViewName(), "ChannelView")
        compare(viewStack().stackSize, 1)
    }

    function test_hidingTheControlStripWidensTheScrollView() {
        const view = scrollView()
        scrollView().scrollToScreen(2)
        compare(view.width, root.width - metrics.stripWidth)
        expectSizeHints(2)
        keyClick(Qt.Key_Backspace)
        compare(root.showControlStrip, false)
        verify(!entry(menu("Interface"), "Show Control Strip").checked)
        compare(view.width, root.width)
        compare(root.maximumWidth, settings.screenWidth * settings.numberOfScreens)
        compare(view.currentScreen, 2)
        compare(contentX(), expectedContentX(2))
        keyClick(Qt.Key_Backspace)
        compare(root.showControlStrip, true)
        compare(view.width, root.width - metrics.stripWidth)
    }

    function test_aViewOpeningScrollsToTheMasterScreenWhileAutoScrolling_data() {
        return [
            { tag: "auto-scroll on", autoScroll: true, screen: 2 },
            { tag: "auto-scroll off", autoScroll: false, screen: 1 },
        ]
    }

    function test_aViewOpeningScrollsToTheMasterScreenWhileAutoScrolling(data) {
        if (!data.autoScroll)
            entry(menu("Interface"), "Auto Scroll to View").trigger()
        compare(root.autoScroll, data.autoScroll)
        scrollView().scrollToScreen(1)
        consoleWindow().openMainMenu()
        compare(scrollView().currentScreen, data.screen)
        compare(contentX(), expectedContentX(data.screen))
    }

    // From the master screen, as the program starts, each press opens a view whose content starts
    // on the left screen or sits on the master screen; the view's leftmost text is seen.
    function test_anOpenedViewIsSeen_data() {
        return [
            { tag: "input block", presses: ["inputBlock"], view: "Channel Setup", screen: 1 },
            { tag: "equaliser block", presses: ["eqBlock"], view: "Equaliser", screen: 1 },
            { tag: "dynamics block", presses: ["dynamics1Block"], view: "Dynamics 1", screen: 1 },
            { tag: "input routing", presses: ["inputBlock", "inputSourceBlock"], view: "Input Selection", screen: 1 },
            { tag: "I/O editor", key: Qt.Key_D, view: "I/O Editor", screen: 1 },
            { tag: "main menu", presses: ["menuButton"], view: "Main Menu", screen: 2 },
        ]
    }

    function test_anOpenedViewIsSeen(data) {
        consoleStatus.inDeveloperMode = data.key !== undefined
        keyClick(Qt.Key_2)
        compare(scrollView().currentScreen, 2)
        const presses = data.presses || []
        for (let i = 0; i < presses.length; ++i) {
            const button = seenItem(presses[i])
            verify(button !== null, presses[i] + " is not seen")
            mouseClick(button)
        }
        if (data.key !== undefined)
            keyClick(data.key, Qt.ControlModifier | Qt.ShiftModifier)
        tryVerify(function() { return viewStack().topViewName() === data.view }, 5000, viewStack().topViewName())
        const view = viewStack().topView()
        tryVerify(function() { return leftmostText(view) !== null })
        compare(scrollView().currentScreen, data.screen)
        const text = leftmostText(view)
        verify(inScrollView(text), "\"" + text.text + "\" at " + text.mapToItem(scrollView(), 0, 0).x
               + " is not seen")
    }

    // At every window height the output blocks end above the scroll bar, so a mute shows on the strip.
    function test_aMutedStripShowsItsMuteAboveTheScrollBar_data() {
        return [
            { tag: "default", width: 0, height: 0 },
            { tag: "taller", width: 0, height: 1000 },
            { tag: "maximised", width: -1, height: -1 },
        ]
    }

    function test_aMutedStripShowsItsMuteAboveTheScrollBar(data) {
        resizeTo(data.width < 0 ? root.maximumWidth : data.width || root.width,
                 data.height < 0 ? root.maximumHeight : data.height || root.height)
        keyClick(Qt.Key_2)
        const name = findItem(consoleWindow(), function(item) {
            return item.objectName === "outputBlock" && item.visible && item.mapToItem(scrollView(), 0, 0).x >= 0
                && item.channelObject !== null
        })
        verify(name !== null)
        mouseClick(name, name.width / 2, metrics.marginLarge * 2)
        const channel = name.channelObject
        compare(uiModel.currentSelection, channel)
        verify(!channel.muteEnabled)
        keyClick(Qt.Key_M)
        verify(channel.muteEnabled)
        const indicator = muteSoloIndicator(name)
        verify(indicator !== null)
        verify(indicator.visible)
        verify(inScrollView(indicator), "the mute bar at " + indicator.mapToItem(scrollView(), 0, 0).y
               + " lies under the scroll bar at " + scrollView().viewport.height)
        verify(inScrollView(name))
        keyClick(Qt.Key_M)
        verify(!channel.muteEnabled)

        // The strip's aux sends above the output block show whole rows only.
        const list = findItem(name.parent, function(item) { return item.objectName === "auxListView" })
        verify(list !== null)
        verify(list.count > 0)
        const rows = list.contentItem.children
        let shown = 0
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i]
            if (!row.visible || row.height <= 0 || row.y + row.height <= list.contentY
                    || row.y >= list.contentY + list.height)
                continue
            shown += 1
            verify(row.y >= list.contentY && row.y + row.height <= list.contentY + list.height,
                   "an aux row from " + (row.y - list.contentY) + " to " + (row.y + row.height - list.contentY)
                   + " is cut by the list's end at " + list.height)
        }
        verify(shown > 0)
    }

    // Maximised or not, the lock screen covers the console window and takes every click and key;
    // the control strip beside it is covered too.
    function test_theLockTakesEveryPress_data() {
        return [
            { tag: "default", maximised: false },
            { tag: "maximised", maximised: true },
        ]
    }

    function test_theLockTakesEveryPress(data) {
        if (data.maximised)
            resizeTo(root.maximumWidth, root.maximumHeight)
        keyClick(Qt.Key_2)
        const outputs = []
        findItem(consoleWindow(), function(item) {
            const at = item.mapToItem(scrollView(), 0, 0)
            if (item.objectName === "outputBlock" && item.visible && item.channelObject !== null && at.x >= 0
                    && at.x + item.width <= scrollView().viewport.width)
                outputs.push(item)
            return false
        })
        verify(outputs.length > 0)
        keyClick(Qt.Key_F2)
        const lock = lockScreen()
        verify(lock !== null && lock.visible)
        const covered = lock.mapToItem(consoleWindow(), 0, 0)
        compare([covered.x, covered.y, lock.width, lock.height],
                [0, 0, consoleWindow().width, consoleWindow().height])
        for (let i = 0; i < outputs.length; i += 7)
            mouseClick(outputs[i], outputs[i].width / 2, metrics.marginLarge * 2)
        compare(uiModel.currentSelection, null)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_M)
        compare(uiModel.currentSelection, null)

        // A channel selected by other means still cannot be muted on the control strip.
        const channel = outputs[0].channelObject
        uiModel.selectChannel(channel)
        const mute = findItem(root.contentItem, function(item) {
            return item.objectName === "muteButton" && item.mapToItem(root.contentItem, 0, 0).x >= scrollView().width
        })
        verify(mute !== null)
        mouseClick(mute)
        verify(!channel.muteEnabled)
        keyClick(Qt.Key_F2)
        tryVerify(function() { return lockScreen() === null })
        mouseClick(mute)
        verify(channel.muteEnabled)
        mouseClick(mute)
        verify(!channel.muteEnabled)
    }

    // Locked from the left screen, the window shows the padlock and its text on the master screen.
    function test_theLockShowsItsTextFromEveryScreen() {
        keyClick(Qt.Key_1)
        compare(scrollView().currentScreen, 1)
        keyClick(Qt.Key_F2)
        const lock = lockScreen()
        verify(lock !== null && lock.visible)
        const text = findItem(lock, function(item) { return item.text === "Surface Locked" })
        verify(text !== null)
        tryVerify(function() { return inScrollView(text) }, 5000, "\"Surface Locked\" is not seen")
        keyClick(Qt.Key_F2)
        tryVerify(function() { return lockScreen() === null })
    }

    // What a menu shortcut can change: the views on the stack, the screen shown, the snapshot,
    // auto update and the software surface window.
    function menuState() {
        return [viewStack().stackSize, viewStack().topViewName(), scrollView().currentScreen,
                uiModel.session.currentSnapshot.indexInSession, snapshotManager.loading,
                uiModel.session.autosaveOn, surfaceControls().visible].join(" ")
    }

    // While locked, the menu bar's shortcuts reach nothing, and nothing shows up on unlock; once
    // unlocked, the same shortcut acts again. `again` is false where the entry opens the system's
    // file dialog.
    function test_theLockTakesTheMenuShortcuts_data() {
        return [
            { tag: "new session", key: Qt.Key_N, modifiers: Qt.ControlModifier, again: true },
            { tag: "load session", key: Qt.Key_O, modifiers: Qt.ControlModifier, again: false },
            { tag: "save session as", key: Qt.Key_S, modifiers: Qt.ControlModifier | Qt.ShiftModifier, again: false },
            { tag: "overview", key: Qt.Key_Space, modifiers: Qt.NoModifier, again: true },
            { tag: "left screen", key: Qt.Key_1, modifiers: Qt.NoModifier, again: true },
            { tag: "snapshot 1", key: Qt.Key_1, modifiers: Qt.ControlModifier, again: true },
            { tag: "auto update", key: Qt.Key_U, modifiers: Qt.ControlModifier, again: true },
            { tag: "wrexa setup", key: Qt.Key_D, modifiers: Qt.ControlModifier | Qt.ShiftModifier, again: true,
              developer: true },
            { tag: "worksurface", key: Qt.Key_W, modifiers: Qt.ControlModifier, again: true, developer: true },
        ]
    }

    function test_theLockTakesTheMenuShortcuts(data) {
        consoleStatus.inDeveloperMode = data.developer === true
        while (uiModel.session.snapshots.count < 2)
            verify(snapshotManager.createSnapshot() > 0)
        if (uiModel.session.currentSnapshot.indexInSession !== 2) {
            snapshotManager.loadSnapshot(2)
            tryCompare(uiModel.session.currentSnapshot, "indexInSession", 2)
        }
        tryCompare(snapshotManager, "loading", false)
        tryCompare(uiModel.session, "autosaveTempDisabled", false)

        keyClick(Qt.Key_F2)
        verify(lockScreen() !== null && lockScreen().visible)
        const locked = menuState()
        keyClick(data.key, data.modifiers)
        wait(100)
        compare(menuState(), locked)
        verify(lockScreen() !== null && lockScreen().visible)
        // Quit and the window's own options stay at hand.
        verify(entry(menu("Session"), "Quit").enabled)
        verify(entry(menu("Interface"), "Show Control Strip").enabled)

        keyClick(Qt.Key_F2)
        tryVerify(function() { return lockScreen() === null })
        wait(100)
        compare(menuState(), locked)
        if (!data.again)
            return
        keyClick(data.key, data.modifiers)
        tryVerify(function() { return menuState() !== locked }, 3000, "the shortcut does not act after the unlock")
        tryCompare(snapshotManager, "loading", false)
        surfaceControls().visible = false
        root.requestActivate()
        tryVerify(function() { return root.active })
    }

    // The texts of the enabled entries of every menu and submenu, snapshot entries included.
    function enabledEntries(parentMenu) {
        let texts = []
        const items = parentMenu.items
        for (let i = 0; i < items.length; ++i) {
            if (items[i].items !== undefined)
                texts = texts.concat(enabledEntries(items[i]))
            else if (items[i].text !== undefined && items[i].enabled)
                texts.push(items[i].text)
        }
        return texts
    }

    function menuBarEnabledEntries() {
        let texts = []
        const menus = root.menuBar.menus
        for (let i = 0; i < menus.length; ++i)
            texts = texts.concat(enabledEntries(menus[i]))
        return texts
    }

    // Locked, the menus leave only Quit and the window's own options; unlocked, all come back.
    function test_theLockedMenuBarLeavesQuitAndTheWindowOptions() {
        consoleStatus.inDeveloperMode = true
        root.requestActivate()
        tryVerify(function() { return root.active })
        const unlocked = menuBarEnabledEntries()
        verify(unlocked.indexOf("&New Session") !== -1)
        verify(unlocked.length > 10, unlocked.join(", "))
        keyClick(Qt.Key_F2)
        verify(lockScreen() !== null && lockScreen().visible)
        compare(menuBarEnabledEntries(), ["Quit", "Show Control Strip", "Auto Scroll to View"])
        keyClick(Qt.Key_F2)
        tryVerify(function() { return lockScreen() === null })
        compare(menuBarEnabledEntries(), unlocked)
    }

    // A text whose painted start lies in the part of the console window the scroll view shows.
    function textSeen(text) {
        const view = scrollView()
        const at = text.mapToItem(view, 0, 0)
        return text.visible && at.x >= 0 && at.y >= 0 && at.y + text.height <= view.viewport.height + 0.5
            && at.x + Math.min(text.width, text.contentWidth) <= view.viewport.width + 0.5
    }

    function clickSeen(text, within) {
        const button = seenButton(text, within)
        verify(button !== null, "\"" + text + "\" is not seen")
        mouseClick(button)
    }

    // The file browser for saving diagnostics, opened from the main menu by clicks, shows on the
    // left screen the names of the files and the Back button, which both work.
    function test_theFileBrowserShowsItsNamesAndBack_data() {
        return [
            { tag: "Zorlo default", type: ConsoleSettings.TervaneZorlo, maximised: false },
            { tag: "Qesk default", type: ConsoleSettings.TervaneQesk, maximised: false },
            { tag: "Zorlo maximised", type: ConsoleSettings.TervaneZorlo, maximised: true },
            { tag: "Qesk maximised", type: ConsoleSettings.TervaneQesk, maximised: true },
        ]
    }

    function test_theFileBrowserShowsItsNamesAndBack(data) {
        for (const folder of ["usb/reports/old", "usb2"])
            verify(storageModel.makeFolder(folder))
        verify(storageModel.makeFile("usb/reports/console.diag"))
        storageModel.attach("usb2", "SECOND")
        storageModel.attach("usb", "USB STICK")
        switchTo(data.type)
        if (data.maximised)
            resizeTo(root.maximumWidth, root.maximumHeight)
        consoleStatus.inDeveloperMode = true
        activate()

        const menuButton = seenItem("menuButton")
        verify(menuButton !== null)
        mouseClick(menuButton)
        tryCompare(viewStack(), "topBarItem", viewStack().topView())
        compare(viewStack().topViewName(), "Main Menu")
        const diagnostics = seenItem("diagnosticsItem")
        verify(diagnostics !== null, "the diagnostics entry is not seen")
        mouseClick(diagnostics)
        tryVerify(function() { return viewStack().topViewName() === "Diagnostics" })
        tryVerify(function() { return seenButton("Save Diags") !== null })
        clickSeen("Save Diags")
        tryVerify(function() { return viewStack().topViewName() === "Diagnostics Warning Dialog" })
        const warning = viewStack().topView()
        tryVerify(function() { return seenButton("Continue", warning) !== null })
        clickSeen("Continue", warning)
        tryVerify(function() { return viewStack().topViewName() === "Save Diagnostics Dialog" })
        const browser = viewStack().topView()
        tryVerify(function() { return browser.visible })

        // The root of the last volume attached, with its folder.
        const list = findItem(browser, function(item) { return item.objectName === "fileList" })
        tryCompare(list, "count", 1)
        const nameOf = function(rowName) {
            let row = null
            tryVerify(function() {
                row = findItem(list, function(item) { return item.objectName === "row " + rowName && item.visible })
                return row !== null
            }, 5000, rowName)
            return findItem(row, function(item) { return item.text === rowName })
        }
        const folderName = nameOf("reports")
        tryVerify(function() { return textSeen(folderName) }, 1000,
                  "the folder's name at " + folderName.mapToItem(scrollView(), 0, 0).x + " is not seen")
        const back = findItem(browser, function(item) { return item.objectName === "backButton" })
        verify(inScrollView(back), "Back at " + back.mapToItem(scrollView(), 0, 0).x + " is not seen")
        verify(!back.enabled)

        mouseClick(folderName, 5, folderName.height / 2)
        tryCompare(list, "count", 2)
        tryCompare(back, "enabled", true)
        const fileName = nameOf("console.diag")
        verify(textSeen(fileName), "the file's name is not seen")
        mouseClick(fileName, 5, fileName.height / 2)
        compare(browser.selectedCount, 1)
        compare(browser.selectedFiles[0], storageModel.url("usb/reports/console.diag").toString())
        mouseClick(fileName, 5, fileName.height / 2)
        compare(browser.selectedCount, 0)

        // An empty folder says so where the names would stand.
        const emptyFolder = nameOf("old")
        mouseClick(emptyFolder, 5, emptyFolder.height / 2)
        tryCompare(list, "count", 0)
        const empty = findItem(browser, function(item) { return item.objectName === "emptyText" })
        compare(empty.text, "No *.diag files in this directory")
        // The list tells its new count with its next layout.
        tryVerify(function() { return empty.visible })
        const emptyAt = empty.mapToItem(scrollView(), 0, 0)
        verify(textSeen(empty), "the empty folder's text from " + emptyAt.x + " to " + (emptyAt.x + empty.contentWidth)
               + " is not seen whole")
        mouseClick(back)
        tryCompare(list, "count", 2)

        mouseClick(back)
        tryCompare(list, "count", 1)
        tryCompare(back, "enabled", false)
        verify(textSeen(nameOf("reports")))

        viewStack().popAll()
    }

    // A picker spans the console: it opens on the left screen with the first bank seen, and its OK
    // button on the master screen closes it.
    function test_aPickerOpensOnTheLeftScreen() {
        keyClick(Qt.Key_2)
        const eq = seenItem("eqBlock")
        verify(eq !== null)
        mouseClick(eq)
        tryVerify(function() { return viewStack().topViewName() === "Equaliser" })
        keyClick(Qt.Key_2)
        clickSeen("Eq...")
        let copy = null
        tryVerify(function() {
            copy = findItem(consoleWindow(), function(item) {
                return item.objectName === "subActionItem" && item.text === "Copy" && item.height > 0
                    && inScrollView(item)
            })
            if (copy === null || copy.opacity !== 1)
                return false
            // The column has laid the others out below the first, as the user sees them.
            const column = copy.parent.children
            for (let i = 0; i < column.length; ++i) {
                const other = column[i]
                if (other !== copy && other.objectName === "subActionItem" && other.y < copy.y + copy.height)
                    return false
            }
            return true
        })
        mouseClick(copy)
        tryVerify(function() { return viewStack().topViewName() === "Channel Picker" })
        const picker = viewStack().topView()
        compare(scrollView().currentScreen, 1)
        compare(contentX(), 0)
        const bank = findItem(picker, function(item) { return item.objectName === "pickerBank0" })
        let cell = null
        tryVerify(function() {
            cell = findItem(bank, function(item) { return item.objectName === "bankCell1" && item.item !== null })
            return cell !== null && inScrollView(cell)
        }, 5000, "the first bank is not seen")
        mouseClick(cell)
        compare(picker.selectionCount, 1)

        keyClick(Qt.Key_2)
        const ok = seenItem("okButton", picker)
        verify(ok !== null)
        mouseClick(ok)
        tryVerify(function() { return viewStack().topViewName() === "Equaliser" })
    }

    // A locked console covers the notifications: a click on one reaches the lock, not the
    // notification, until the lock is gone.
    function test_theLockCoversTheNotifications_data() {
        return [
            { tag: "Zorlo default", type: ConsoleSettings.TervaneZorlo, maximised: false },
            { tag: "Zorlo maximised", type: ConsoleSettings.TervaneZorlo, maximised: true },
            { tag: "Qesk default", type: ConsoleSettings.TervaneQesk, maximised: false },
            { tag: "Qesk maximised", type: ConsoleSettings.TervaneQesk, maximised: true },
        ]
    }

    function test_theLockCoversTheNotifications(data) {
        switchTo(data.type)
        resizeTo(data.maximised ? root.maximumWidth : root.width, data.maximised ? root.maximumHeight : root.height)
        NotificationCenter.notifications.acknowledgeAllNotifications()
        const title = "Over the lock, " + data.tag
        NotificationCenter.addGeneralNotification(title, "A notification", "Its detail")
        keyClick(settings.numberOfScreens === 3 ? Qt.Key_3 : Qt.Key_2)
        const area = findItem(consoleWindow(), function(item) { return item.objectName === "notificationList" }).parent
        const list = findItem(area, function(item) { return item.objectName === "notificationList" })
        let text = null
        // The list grows over its rows as a notification arrives, and clips them: a row is seen, and
        // takes presses, once it lies whole inside the list.
        tryVerify(function() {
            text = findItem(area, function(item) {
                return item.objectName === "textArea" && item.parent.notification.title === title
                    && item.height === area.rowHeight && inScrollView(item)
                    && item.mapToItem(list, 0, item.height).y <= list.height + 0.5
            })
            return text !== null
        }, 5000, "the notification is not seen")
        const row = text.parent
        const cross = findItem(row, function(item) { return item.objectName === "crossArea" })

        keyClick(Qt.Key_F2)
        verify(lockScreen() !== null && lockScreen().visible)
        mouseClick(text)
        compare(area.selectedNotification, null)
        mouseClick(cross)
        verify(!row.notification.acknowledged)

        keyClick(Qt.Key_F2)
        tryVerify(function() { return lockScreen() === null })
        mouseClick(text)
        compare(area.selectedNotification, row.notification)
        mouseClick(cross)
        verify(row.notification.acknowledged)
    }

    // While a session loads, the notifications stay over the load indicator and take clicks.
    function test_theNotificationsStayOverTheLoadIndicator() {
        resizeTo(root.width, root.height)
        NotificationCenter.notifications.acknowledgeAllNotifications()
        NotificationCenter.addGeneralNotification("Over the load", "A notification", "Its detail")
        keyClick(Qt.Key_2)
        const area = findItem(consoleWindow(), function(item) { return item.objectName === "notificationList" }).parent
        let text = null
        tryVerify(function() {
            text = findItem(area, function(item) {
                return item.objectName === "textArea" && item.parent.notification.title === "Over the load"
                    && item.height === area.rowHeight && inScrollView(item)
            })
            return text !== null
        }, 5000, "the notification is not seen")
        const notification = text.parent.notification

        // The indicator as the console window makes it when a load starts; a real load ends too soon
        // here to be clicked through.
        const indicator = consoleWindow()._createEmbedded("SessionLoadIndicator.qml", consoleWindow())
        verify(indicator !== null)
        indicator.showIndicator()
        tryCompare(indicator, "opacity", 1)
        const output = seenItem("outputBlock")
        verify(output !== null)
        mouseClick(output)
        compare(uiModel.currentSelection, null, "the indicator takes the clicks on the console window")
        mouseClick(text)
        compare(area.selectedNotification, notification)
        mouseClick(text)
        compare(area.selectedNotification, null)
        indicator.hideIndicator()
        tryCompare(indicator, "visible", false)
        indicator.destroy()
        NotificationCenter.notifications.acknowledgeAllNotifications()
    }

    // The tool window's faders stand at -inf: their caps end inside the window.
    function test_theToolWindowShowsTheFaderCapsWhole() {
        consoleStatus.inDeveloperMode = true
        const tools = surfaceControls()
        keyClick(Qt.Key_W, Qt.ControlModifier)
        verify(tools.visible)
        waitForRendering(tools.contentItem)
        const caps = []
        findItem(tools.contentItem, function(item) {
            if (typeof item.source !== "undefined" && String(item.source).indexOf("FaderCap") >= 0 && item.visible)
                caps.push(item)
            return false
        })
        verify(caps.length >= 11, caps.length + " caps")
        for (let i = 0; i < caps.length; ++i) {
            const at = caps[i].mapToItem(tools.contentItem, 0, 0)
            verify(at.y >= 0 && at.y + caps[i].height <= tools.height,
                   "cap " + i + " from " + at.y + " to " + (at.y + caps[i].height) + " in " + tools.height)
        }
        activate()
        keyClick(Qt.Key_W, Qt.ControlModifier)
        verify(!tools.visible)
    }

    function test_snapshotEntries() {
        while (uiModel.session.snapshots.count < 11)
            verify(snapshotManager.createSnapshot() > 0)
        snapshotManager.renameSnapshot(10, "Verse")
        snapshotManager.loadSnapshot(10)
        tryCompare(uiModel.session.currentSnapshot, "indexInSession", 10)
        tryCompare(snapshotManager, "loading", false)
        uiModel.session.autosaveOn = false
        const channel = uiModel.session.channels.firstInputChannel()
        channel.muteEnabled = !channel.muteEnabled
        tryCompare(uiModel.session.currentSnapshot, "hasUnsavedChanges", true)

        const snapshots = menu("Snapshot")
        const items = snapshots.items
        compare(items[9].text, "10: Verse*")
        verify(items[9].checked)
        compare(items[9].shortcut, "Ctrl+0")
        compare(items[10].text.indexOf("11: "), 0)
        compare(items[10].shortcut, "")
        compare(items[0].shortcut, "Ctrl+1")
        compare(items[11].text, "Auto Update")
        compare(items[11].checked, false)

        snapshotManager.loadSnapshot(2)
        tryCompare(uiModel.session.currentSnapshot, "indexInSession", 2)
        tryCompare(snapshotManager, "loading", false)
        tryCompare(items[9], "checked", false)
        tryCompare(items[1], "checked", true)
        keyClick(Qt.Key_0, Qt.ControlModifier)
        tryCompare(uiModel.session.currentSnapshot, "indexInSession", 10)
        tryCompare(snapshotManager, "loading", false)
        tryCompare(items[9], "checked", true)

        // The fixed entries: auto update, and firing the next snapshot.
        const fireNext = entry(snapshots, "Fire Next")
        tryCompare(fireNext, "enabled", true)
        tryCompare(entry(snapshots, "Fire Previous"), "enabled", true)
        fireNext.trigger()
        tryCompare(uiModel.session.currentSnapshot, "indexInSession", 11)
        tryCompare(snapshotManager, "loading", false)
        tryCompare(fireNext, "enabled", false)
        items[11].trigger()
        verify(uiModel.session.autosaveOn)
        verify(items[11].checked)

        // A deleted snapshot's entry goes with it.
        const entries = snapshots.items.length
        snapshotManager.deleteSnapshot(5)
        tryCompare(uiModel.session.snapshots, "count", 10)
        compare(snapshots.items.length, entries - 1)
        compare(snapshots.items[10].text, "Auto Update")
    }
}
