import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import PelmoraTest 1.0

// The main menu and the file browser in save mode in the program's window, between its smallest and
// its default height: what they show lies in the view, and the menu's layout follows the height
// without a jump.
RootWindowTestCase {
    id: testCase

    name: "MenusWindowFit"

    // The window's views find their storage volumes under this name: folders of a temporary tree.
    property QtObject storageModel: TemporaryVolumes {}

    function rectIn(item, other) {
        const at = item.mapToItem(other, 0, 0)
        return Qt.rect(at.x, at.y, item.width, item.height)
    }

    function holds(outer, inner) {
        return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 && inner.x + inner.width <= outer.x + outer.width + 0.5
                && inner.y + inner.height <= outer.y + outer.height + 0.5
    }

    function clickSeen(name, within) {
        let item = null
        tryVerify(function() {
            item = seenItem(name, within)
            return item !== null
        }, 3000, name + " is not seen")
        mouseClick(item)
    }

    // Between the smallest and the default window the view stack takes each pixel of height.
    function resizeByPixels(height) {
        const stackHeight = viewStack().height + height - root.height
        root.height = height
        tryCompare(viewStack(), "height", stackHeight)
    }

    function init() {
        resizeTo(settings.screenWidth + metrics.stripWidth, settings.screenHeight)
        consoleStatus.inDeveloperMode = false
        viewStack().popAll()
        tryCompare(viewStack(), "stackSize", 1)
        root.requestActivate()
        tryVerify(function() { return root.activeFocusItem !== null })
        keyClick(Qt.Key_0 + settings.numberOfScreens)
        waitForScroll()
    }

    function cleanup() {
        storageModel.detach("usb")
        storageModel.detach("usb2")
    }

    // The menu's tiles, by name, in the menu's frame.
    function tileRects(menu) {
        const rects = {}
        findItem(menu, function(item) {
            if (item.visible && /Item$/.test(item.objectName))
                rects[item.objectName] = rectIn(item, menu)
            return false
        })
        return rects
    }

    // From the default height down to the smallest a pixel at a time, and up again: no tile moves or
    // changes its height by more than a pixel or two at a step, and at the default height the
    // columns are centred at their full sizes.
    function test_theMainMenuFollowsTheHeightWithoutAJump() {
        clickSeen("menuButton")
        tryVerify(function() { return viewStack().topViewName() === "Main Menu" })
        const menu = viewStack().topView()
        const fullTile = metrics.menuItemSize
        const fullColumn = 5 * fullTile + 4 * menu.spacing
        const checkDefault = function() {
            const tiles = tileRects(menu)
            const session = findItem(menu, function(item) { return item.objectName === "sessionColumn" })
            compare(session.y, Math.round((menu.height - fullColumn) / 2))
            compare(tiles.sessionItem.height, fullTile)
            compare(tiles.preferencesItem.y - tiles.sessionItem.y, fullTile + menu.spacing)
            compare(tiles.presetsItem.y + fullTile - tiles.sessionItem.y, fullColumn)
        }
        checkDefault()

        const heights = []
        for (let h = settings.screenHeight; h >= settings.minScreenHeight; --h)
            heights.push(h)
        for (let h = settings.minScreenHeight + 1; h <= settings.screenHeight; ++h)
            heights.push(h)
        let last = tileRects(menu)
        let largest = { step: 0, at: "" }
        for (let i = 1; i < heights.length; ++i) {
            resizeByPixels(heights[i])
            const now = tileRects(menu)
            for (const name in now) {
                const step = Math.max(Math.abs(now[name].y - last[name].y),
                                      Math.abs(now[name].y + now[name].height - last[name].y - last[name].height))
                if (step > largest.step)
                    largest = { step: step, at: name + " from " + heights[i - 1] + " to " + heights[i] }
            }
            last = now
        }
        verify(largest.step <= 2, "a step of " + largest.step + " px: " + largest.at)
        checkDefault()

        // Halfway the tiles still take presses.
        resizeTo(root.width, (settings.screenHeight + settings.minScreenHeight) / 2)
        clickSeen("presetsItem", menu)
        tryVerify(function() { return viewStack().topViewName() === "Presets" })
    }

    function test_theSaveBrowsersButtonsLieInTheView_data() {
        return [
            { tag: "smallest", height: settings.minScreenHeight },
            { tag: "default", height: settings.screenHeight },
        ]
    }

    // The diagnostics' save browser, opened by clicks: its five side buttons and the OK button lie
    // whole on the browser, in the part of the window the user sees, and the lowest takes a press.
    function test_theSaveBrowsersButtonsLieInTheView(data) {
        for (const folder of ["usb/reports", "usb2"])
            verify(storageModel.makeFolder(folder))
        storageModel.attach("usb2", "SECOND")
        storageModel.attach("usb", "USB STICK")
        consoleStatus.inDeveloperMode = true
        resizeTo(root.width, data.height)
        keyClick(Qt.Key_0 + settings.numberOfScreens)
        waitForScroll()
        clickSeen("menuButton")
        tryVerify(function() { return viewStack().topViewName() === "Main Menu" })
        clickSeen("diagnosticsItem", viewStack().topView())
        tryVerify(function() { return viewStack().topViewName() === "Diagnostics" })
        let save = null
        tryVerify(function() { save = seenButton("Save Diags"); return save !== null })
        mouseClick(save)
        tryVerify(function() { return viewStack().topViewName() === "Diagnostics Warning Dialog" })
        let proceed = null
        tryVerify(function() { proceed = seenButton("Continue", viewStack().topView()); return proceed !== null })
        waitUntilStill(proceed)
        mouseClick(proceed)
        tryVerify(function() { return viewStack().topViewName() === "Save Diagnostics Dialog" }, 3000, viewStack().topViewName())
        const browser = viewStack().topView()

        const page = rectIn(browser.contentItem, browser)
        const check = function(name) {
            const button = findItem(browser, function(item) { return item.objectName === name })
            verify(button.visible, name)
            verify(holds(page, rectIn(button, browser)), name + " at " + JSON.stringify(rectIn(button, browser))
                   + " beyond the browser's page " + JSON.stringify(page))
            verify(inScrollView(button), name + " is not seen whole")
            return button
        }
        // The OK button stands at the end of the master screen, the side buttons on the left screen.
        keyClick(Qt.Key_0 + settings.numberOfScreens)
        waitForScroll()
        const ok = check("okButton")
        keyClick(Qt.Key_1)
        waitForScroll()
        for (const name of ["backButton", "editFoldersButton", "renameButton", "deleteButton"])
            check(name)
        const newFolder = check("newFolderButton")
        const lowest = rectIn(newFolder, browser)
        const okRect = rectIn(ok, browser)
        fuzzyCompare(lowest.y + lowest.height, okRect.y + okRect.height, 0.5)
        const caption = findItem(newFolder, function(item) { return item.objectName === "caption" })
        mouseClick(caption)
        tryVerify(function() { return viewStack().topViewName() === "Add Folder" })
    }
}
