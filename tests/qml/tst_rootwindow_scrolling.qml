import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0

// Where the root window's scroll view stands as the user opens and closes views, selects in them,
// resizes the window and switches the console model, and what of the top bar the user sees there.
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

    function bothConsoles(rows) {
        const all = []
        for (const console of [{name: "Zorlo", type: ConsoleSettings.TervaneZorlo},
                               {name: "Qesk", type: ConsoleSettings.TervaneQesk}]) {
            for (const row of rows)
                all.push(Object.assign({}, row, {tag: console.name + ", " + row.tag, type: console.type}))
        }
        return all
    }

    // From a strip on the left screen, the view opened where it starts.
    function openFromLeftScreen(block, name) {
        keyClick(Qt.Key_1)
        waitForScroll()
        pressSeen(seenNamed(block), "a strip's " + block)
        const view = openedView(name)
        compare(contentX(), 0)
        return view
    }

    function test_aPresetSelectionBringsTheButtonThatActsOnItIntoSight_data() {
        return bothConsoles([{tag: "default size"}])
    }

    // Presets opened from a channel on the left screen: the Load button of a selected preset and the
    // Export button of the export selection stand on the master screen; each comes into sight and
    // takes the press there.
    function test_aPresetSelectionBringsTheButtonThatActsOnItIntoSight(data) {
        switchTo(data.type)
        defaultSize()
        openFromLeftScreen("inputBlock", "Channel Setup")
        pressSeen(seenAction("Presets"), "the Presets action")
        const presets = openedView("Presets")
        pressSeen(seenAction("New"), "the New action")
        const dialog = openedView("Add Preset")
        pressSeen(seenNamed("createButton", dialog), "Create")
        tryVerify(function() { return viewStack().topView() === presets })
        waitForScroll()
        compare(contentX(), 0)

        const acceptButton = findChild(presets, "acceptButton")
        compare(acceptButton.text, "Load")
        verify(!seen(acceptButton), "Load stands where the window shows it already")
        pressSeen(seenNamed("presetCell", presets), "a preset")
        waitForScroll()
        verify(seen(acceptButton), "Load is not brought into sight")
        verify(acceptButton.enabled)
        mouseClick(acceptButton)
        tryVerify(function() { return !acceptButton.enabled }, 3000, "Load does not take the press")

        keyClick(Qt.Key_1)
        waitForScroll()
        verify(!seen(acceptButton))
        pressSeen(seenAction("Export"), "the Export action")
        waitForScroll()
        compare(acceptButton.text, "Export")
        verify(seen(acceptButton), "Export is not brought into sight")
        expectSizeHints(1)
        mouseClick(acceptButton)
        const saveDialog = findChild(presets, "saveDialog")
        verify(saveDialog !== null, "Export does not take the press")
        saveDialog.rejected()
    }

    function test_aBandSelectionBringsItsValuesIntoSight_data() {
        const multiband = function(channel) { channel.multiDynamics.mode = MultiDynamics.MultiBandCompressor }
        const singleBand = function(channel) { channel.multiDynamics.mode = MultiDynamics.SingleBandCompressor }
        return bothConsoles([
            {tag: "equaliser band", block: "eqBlock", view: "Equaliser", button: "bandButton2",
             selected: function(view) { return view.selectedBand === 2 && !view.passbandSelected }},
            {tag: "equaliser pass band", block: "eqBlock", view: "Equaliser", button: "passBandButton",
             selected: function(view) { return view.passbandSelected }},
            {tag: "compressor band", block: "dynamics1Block", view: "Dynamics 1", button: "bandButton2",
             prepare: multiband, restore: singleBand,
             selected: function(view) { return findChild(view, "bandSelector").band === 2 }},
            {tag: "all compressor bands", block: "dynamics1Block", view: "Dynamics 1", button: "allBandsButton",
             prepare: multiband, restore: singleBand,
             selected: function(view) { return findChild(view, "bandSelector").allBandsMode }},
            {tag: "compressor band, maximised", block: "dynamics1Block", view: "Dynamics 1",
             button: "bandButton1", maximised: true, prepare: multiband, restore: singleBand,
             selected: function(view) { return findChild(view, "bandSelector").band === 1 }},
        ])
    }

    // The equaliser and the multiband compressor opened from a strip on the left screen: the values
    // of the band the user selects stand in the rotary column on the master screen, which comes into
    // sight; a maximised window shows it already and does not move.
    function test_aBandSelectionBringsItsValuesIntoSight(data) {
        switchTo(data.type)
        if (data.maximised)
            resizeTo(root.maximumWidth, root.maximumHeight)
        else
            defaultSize()
        const view = openFromLeftScreen(data.block, data.view)
        if (data.prepare)
            data.prepare(view.channel)
        const rotaries = findChild(view, "rotaries")
        compare(seen(rotaries), !!data.maximised)
        pressSeen(seenNamed(data.button, view), data.button)
        verify(data.selected(view), "the press does not select")
        waitForScroll()
        verify(seen(rotaries), "the values are not brought into sight")
        if (data.maximised)
            compare(contentX(), 0)
        if (data.restore)
            data.restore(view.channel)
    }
}
