import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0

// Where the root window's scroll view stands as the user opens and closes views, resizes the
// window and switches the console model, and what of the top bar the user sees there.
RootWindowTestCase {
    id: testCase

    name: "RootWindowScrolling"

    // Whole in the part of the console window the scroll view shows.
    function seen(item) {
        const view = scrollView()
        const at = item.mapToItem(view, 0, 0)
        return item.visible && item.opacity > 0 && at.x >= -0.5 && at.y >= -0.5
            && at.x + item.width <= view.viewport.width + 0.5 && at.y + item.height <= view.viewport.height + 0.5
    }

    function seenNamed(name, within) {
        return findItem(within || consoleWindow(), function(item) { return item.objectName === name && seen(item) })
    }

    function seenAction(text) {
        return findItem(consoleWindow(), function(item) {
            return item.objectName === "actionItem" && item.text === text && seen(item)
        })
    }

    function pressSeen(item, what) {
        verify(item !== null, what + " is not seen")
        mouseClick(item)
    }

    function openedView(name) {
        tryVerify(function() { return viewStack().topViewName() === name }, 5000, viewStack().topViewName())
        waitForScroll()
        return viewStack().topView()
    }

    function defaultSize() {
        resizeTo(settings.screenWidth + metrics.stripWidth, settings.screenHeight)
    }

    function init() {
        uiModel.selectChannel(null)
        root.showControlStrip = true
        root.autoScroll = true
        viewStack().popAll()
        tryCompare(viewStack(), "stackSize", 1)
        switchTo(ConsoleSettings.TervaneZorlo)
        defaultSize()
        root.requestActivate()
        tryVerify(function() { return root.activeFocusItem !== null })
    }

    function test_unmaximisingShowsTheScreenItStandsAt_data() {
        return [
            { tag: "Zorlo master", type: ConsoleSettings.TervaneZorlo, screen: 2 },
            { tag: "Qesk master", type: ConsoleSettings.TervaneQesk, screen: 3 },
            { tag: "Qesk middle", type: ConsoleSettings.TervaneQesk, screen: 2 },
            { tag: "Qesk left", type: ConsoleSettings.TervaneQesk, screen: 1 },
        ]
    }

    // Maximised the whole console shows; back at the default size the scroll view shows the screen
    // it says it stands at, and the screen keys go from there.
    function test_unmaximisingShowsTheScreenItStandsAt(data) {
        switchTo(data.type)
        defaultSize()
        keyClick(Qt.Key_0 + data.screen)
        waitForScroll()
        compare(scrollView().currentScreen, data.screen)
        compare(contentX(), expectedContentX(data.screen))

        resizeTo(root.maximumWidth, root.maximumHeight)
        waitForScroll()
        compare(contentX(), 0)
        defaultSize()
        waitForScroll()
        compare(scrollView().currentScreen, data.screen)
        compare(contentX(), expectedContentX(data.screen))
        const menuButton = findItem(consoleWindow(), function(item) { return item.objectName === "menuButton" })
        compare(seen(menuButton), data.screen === settings.numberOfScreens)

        keyClick(Qt.Key_1)
        waitForScroll()
        compare(contentX(), 0)
        keyClick(Qt.Key_0 + settings.numberOfScreens)
        waitForScroll()
        compare(contentX(), expectedContentX(settings.numberOfScreens))
        verify(seen(menuButton))
    }

    // A plain dialog over a view that spans the console stands on the master screen; once it is
    // closed the window shows again where the view under it starts.
    function test_aDialogClosedOverAViewThatSpansTheConsoleShowsTheViewsStart() {
        keyClick(Qt.Key_1)
        waitForScroll()
        const inputBlock = seenNamed("inputBlock")
        pressSeen(inputBlock, "an input block")
        openedView("Channel Setup")
        compare(contentX(), 0)
        pressSeen(seenAction("Presets"), "the Presets action")
        const presets = openedView("Presets")
        compare(contentX(), 0)
        pressSeen(seenAction("New"), "the New action")
        const dialog = openedView("Add Preset")
        compare(scrollView().currentScreen, settings.numberOfScreens)
        pressSeen(seenNamed("cancelButton", dialog), "Cancel")
        tryVerify(function() { return viewStack().topView() === presets })
        waitForScroll()
        compare(scrollView().currentScreen, 1)
        compare(contentX(), 0)
    }
}
