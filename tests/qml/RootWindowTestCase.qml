import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0

// A test case over the program's own root window: made once for the file as a top-level window of
// its own, as in the program, so that it takes the keyboard; with the ways the cases find its parts,
// size it and wait for it.
TestCase {
    when: windowShown

    property var root: null

    function findItem(item, matches) {
        if (matches(item))
            return item
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = findItem(children[i], matches)
            if (found)
                return found
        }
        return null
    }

    function scrollView() {
        return findItem(root.contentItem, function(item) { return typeof item.scrollToScreen === "function" })
    }

    function consoleWindow() {
        return scrollView().window
    }

    function viewStack() {
        return findItem(consoleWindow(), function(item) {
            return typeof item.openView === "function" && item.stackSize !== undefined
        })
    }

    function contentX() {
        return scrollView().flickableItem.contentX
    }

    // Where the scroll view stands with that screen in sight.
    function expectedContentX(screen) {
        return Math.max(0, Math.min(settings.screenWidth * (screen - 1),
                                    consoleWindow().width - scrollView().viewport.width))
    }

    // Whole and above the horizontal scroll bar, in the part of the console window the scroll view shows.
    function inScrollView(item) {
        const view = scrollView()
        const at = item.mapToItem(view, 0, 0)
        return item.visible && at.x >= 0 && at.y >= 0 && at.x + item.width <= view.viewport.width + 0.5
            && at.y + item.height <= view.viewport.height + 0.5
    }

    // The first item of that name in the console window that the scroll view shows.
    function seenItem(name, within) {
        return findItem(within || consoleWindow(), function(item) {
            return item.objectName === name && inScrollView(item)
        })
    }

    // The button or bar with that caption that the scroll view shows.
    function seenButton(text, within) {
        return findItem(within || consoleWindow(), function(item) {
            return item.text === text && item.pressed !== undefined && inScrollView(item)
        })
    }

    // The offscreen platform warns on each change of the window's size limits.
    function expectSizeHints(count) {
        if (Qt.platform.pluginName !== "offscreen")
            return
        for (let i = 0; i < count; ++i)
            ignoreWarning("This plugin does not support propagateSizeHints()")
    }

    function resizeTo(width, height) {
        if (root.width === width && root.height === height)
            return
        root.width = width
        root.height = height
        tryCompare(root.contentItem, "width", width)
        tryCompare(scrollView(), "height", root.contentItem.height)
        wait(50)
    }

    function switchTo(type) {
        if (settings.consoleType === type)
            return
        expectSizeHints(1)
        settings.setConsoleType(type)
        compare(settings.consoleType, type)
        wait(20)
    }

    // Until the scroll view stands still and the stack has no view on its way.
    function waitForScroll() {
        let last = -1
        tryVerify(function() {
            const now = contentX()
            const still = now === last && !viewStack()._inProgress && viewStack()._viewLoadQueue.length === 0
            last = now
            return still
        }, 3000, "the window keeps scrolling")
    }

    // Until the item stands still in the window (a dialog slides in, the banks slide on a layer change).
    function waitUntilStill(item) {
        let last = null
        tryVerify(function() {
            const now = item.mapToItem(null, 0, 0)
            const still = last !== null && now.x === last.x && now.y === last.y
            last = now
            return still
        }, 3000, "it keeps moving")
    }

    function openWindow() {
        settings.setConsoleType(ConsoleSettings.TervaneZorlo)
        root = Qt.createComponent("qrc:/DesktopMain.qml").createObject(null)
        verify(root !== null)
        tryCompare(viewStack(), "stackSize", 1, 20000)
    }

    function initTestCase() {
        openWindow()
    }

    function cleanupTestCase() {
        root.destroy()
    }
}
