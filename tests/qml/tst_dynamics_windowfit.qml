import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The processing views in the program's own window, at its default size and maximised, for both
// console models: opened from a strip's block or the effects rack, every text lies above the scroll
// bar and the lowest slider takes a drag where it is seen.
RootWindowTestCase {
    id: testCase

    name: "ProcessingViewsFitTheWindow"

    // The part of the item that the scroll view shows, in the scroll view's coordinates.
    function seenPart(item) {
        const view = scrollView()
        const at = item.mapToItem(view, 0, 0)
        const left = Math.max(at.x, 0)
        const right = Math.min(at.x + item.width, view.viewport.width)
        const top = Math.max(at.y, 0)
        const bottom = Math.min(at.y + item.height, view.viewport.height)
        return {x: left, y: top, width: right - left, height: bottom - top, whole: at.y >= -0.5
                && at.y + item.height <= view.viewport.height + 0.5}
    }

    function seenItem(name) {
        return findItem(consoleWindow(), function(item) {
            if (item.objectName !== name || !item.visible)
                return false
            const part = seenPart(item)
            return part.whole && part.width >= item.width - 0.5
        })
    }

    // Every visible text of the item whose box reaches into the screens the scroll view shows.
    function texts(item, out) {
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (!child.visible || child.opacity === 0)
                continue
            if ((child.objectName === "valueLabel" || (typeof child.text === "string" && child.text !== ""
                    && child.font !== undefined)) && child.width > 0) {
                if (seenPart(child).width > 0)
                    out.push(child)
                if (child.objectName === "valueLabel")
                    continue
            }
            texts(child, out)
        }
        return out
    }

    function cleanupTestCase() {
        if (settings.consoleType !== ConsoleSettings.TervaneZorlo) {
            expectSizeHints(1)
            settings.setConsoleType(ConsoleSettings.TervaneZorlo)
        }
        root.destroy()
    }

    function cleanup() {
        viewStack().popAll()
        tryCompare(viewStack(), "stackSize", 1)
        uiModel.selectChannel(null)
    }

    function test_theLowestControlsAreSeenAndTakeADrag_data() {
        const views = [
            {view: "Dynamics 1", block: "dynamics1Block", prepare: function(channel) {
                channel.multiDynamics.mode = MultiDynamics.SingleBandCompressor }, lowest: "attackSlider"},
            {view: "Dynamics 1", block: "dynamics1Block", prepare: function(channel) {
                channel.multiDynamics.mode = MultiDynamics.MultiBandCompressor }, lowest: "crossover",
                restore: function(channel) { channel.multiDynamics.mode = MultiDynamics.SingleBandCompressor }},
            {view: "Dynamics 2", block: "dynamics2Block", prepare: function(channel) {
                channel.keyedDynamics.mode = KeyedDynamics.Gate }, lowest: "releaseSlider"},
            {view: "Dynamics 2", block: "dynamics2Block", prepare: function(channel) {
                channel.keyedDynamics.mode = KeyedDynamics.Ducker }, lowest: "releaseSlider"},
            {view: "Dynamics 2", block: "dynamics2Block", prepare: function(channel) {
                channel.keyedDynamics.mode = KeyedDynamics.KeyedCompressor }, lowest: "sideChainFilter"},
            {view: "Equaliser", block: "eqBlock", dynamicEq: true, lowest: "releaseSlider"}
        ]
        const rows = []
        for (const console of [{name: "Zorlo", type: ConsoleSettings.TervaneZorlo},
                               {name: "Qesk", type: ConsoleSettings.TervaneQesk}]) {
            for (const maximised of [false, true]) {
                for (const view of views) {
                    const row = Object.assign({}, view)
                    row.tag = console.name + (maximised ? ", maximised, " : ", default, ") + view.view + " "
                        + view.lowest
                    row.type = console.type
                    row.maximised = maximised
                    rows.push(row)
                }
            }
        }
        return rows
    }

    function test_effectPanelsAreSeenAndTakeADrag_data() {
        const rows = []
        for (const console of [{name: "Zorlo", type: ConsoleSettings.TervaneZorlo},
                               {name: "Qesk", type: ConsoleSettings.TervaneQesk}]) {
            for (const maximised of [false, true]) {
                for (const effect of [{name: "reverb", type: Effect.Reverb_LargeHall},
                                      {name: "delay", type: Effect.Delay_StudioDelay},
                                      {name: "enhancer", type: Effect.Enhancer},
                                      {name: "ten tap", type: Effect.TenTapDelay}]) {
                    rows.push({tag: console.name + (maximised ? ", maximised, " : ", default, ") + effect.name,
                               console: console.type, maximised: maximised, effect: effect.type})
                }
            }
        }
        return rows
    }

    // Through the menu button, "FX Rack" and the rack's first slot; the frequency pair's low handle
    // is dragged up.
    function test_effectPanelsAreSeenAndTakeADrag(data) {
        prepareWindow(data.console, data.maximised)
        const slot = uiModel.session.effectModel.itemAt(0)
        slot.type = data.effect
        keyClick(String(settings.numberOfScreens))
        mouseClick(seenItem("menuButton"))
        tryVerify(function() { return viewStack().topViewName() === "Main Menu" }, 5000)
        let rackItem = null
        tryVerify(function() {
            rackItem = findItem(viewStack().topView(), function(item) {
                return item.text === "FX Rack" && item.visible && typeof item.clicked === "function"
            })
            return rackItem !== null
        }, 5000, "the main menu offers the rack")
        mouseClick(rackItem)
        tryVerify(function() { return viewStack().topViewName() === "FX Rack" }, 5000)
        const rack = viewStack().topView()
        tryCompare(rack, "viewStatus", ViewStatus.Active)
        const cell = findChild(rack, "slotRepeater").itemAt(0)
        verify(cell.effect === slot && cell.hasType)
        tryVerify(function() { return cell.width > 0 && seenPart(cell).whole && seenPart(cell).width > 100 },
                  5000, "the slot is seen")
        waitForRendering(rack)
        const seenCell = seenPart(cell)
        mouseClick(scrollView(), seenCell.x + seenCell.width / 2, seenCell.y + seenCell.height / 2)
        tryVerify(function() { return viewStack().topViewName() === "FXView" }, 5000, viewStack().topViewName())
        const frame = viewStack().topView()
        tryCompare(frame, "viewStatus", ViewStatus.Active)
        tryVerify(function() { return frame.panel !== null })
        waitForRendering(frame)
        checkTexts(frame)

        const pair = findItem(frame.panel, function(item) { return item.objectName === "frequencySlider" && item.visible })
        verify(pair !== null)
        verify(seenPart(pair).whole, "the frequency pair ends above the scroll bar")
        const handle = findChild(pair, "lowHandle")
        verify(seenPart(handle).whole, "its low handle is seen")
        const before = pair.lowValue
        const start = handle.mapToItem(scrollView(), handle.width / 2, handle.height / 2)
        const surface = scrollView()
        mousePress(surface, start.x, start.y)
        for (let step = 1; step <= 5; ++step)
            mouseMove(surface, start.x, start.y - 8 * step)
        mouseRelease(surface, start.x, start.y - 40)
        verify(pair.lowValue > before, "the low frequency follows the drag: " + before + " to " + pair.lowValue)
        viewStack().popAll()
        tryCompare(viewStack(), "stackSize", 1)
        slot.type = Effect.None
    }

    function prepareWindow(type, maximised) {
        if (settings.consoleType !== type) {
            expectSizeHints(1)
            settings.setConsoleType(type)
            tryCompare(viewStack(), "stackSize", 1)
        }
        const defaultWidth = settings.screenWidth + metrics.stripWidth
        resizeTo(maximised ? root.maximumWidth : defaultWidth, maximised ? root.maximumHeight : settings.screenHeight)
        root.requestActivate()
    }

    function checkTexts(view) {
        const viewport = scrollView().viewport
        for (const text of texts(view, [])) {
            const at = text.mapToItem(scrollView(), 0, 0)
            verify(at.y >= -0.5 && at.y + text.height <= viewport.height + 0.5,
                   "\"" + (text.text || text.valueText) + "\" from " + at.y + " to " + (at.y + text.height)
                   + " is not whole above the scroll bar at " + viewport.height)
        }
    }

    function test_theLowestControlsAreSeenAndTakeADrag(data) {
        prepareWindow(data.type, data.maximised)
        keyClick(Qt.Key_1)

        const block = seenItem(data.block)
        verify(block !== null, data.block + " is seen")
        let strip = block
        while (strip && strip.channel === undefined)
            strip = strip.parent
        verify(strip && strip.channel, "the block's strip has a channel")
        if (data.prepare)
            data.prepare(strip.channel)
        mouseClick(block)
        tryVerify(function() { return viewStack().topViewName() === data.view }, 5000, viewStack().topViewName())
        const view = viewStack().topView()
        tryCompare(view, "viewStatus", ViewStatus.Active)
        if (data.dynamicEq) {
            view.showDynamicEqControls = true
            tryVerify(function() { return findChild(view, "dynamicEqControls0") !== null })
        }
        waitForRendering(view)

        checkTexts(view)

        const lowest = findItem(view, function(item) {
            return item.objectName === data.lowest && item.visible
        })
        verify(lowest !== null, data.lowest)
        const part = seenPart(lowest)
        verify(part.whole, data.lowest + " ends above the scroll bar")
        verify(part.width > 80, data.lowest + " is seen")
        const before = lowest.lowValue !== undefined ? lowest.lowValue : lowest.value
        const handle = findChild(lowest, "handle")
        let start = null
        if (handle) {
            const centre = handle.mapToItem(scrollView(), handle.width / 2, handle.height / 2)
            if (centre.x > part.x && centre.x < part.x + part.width)
                start = centre
        }
        if (!start) {
            const groove = findChild(lowest, "groove")
            const y = groove ? groove.mapToItem(scrollView(), 0, groove.height / 2).y : part.y + part.height / 2
            start = {x: part.x + part.width / 2, y: y}
        }
        const towards = start.x + 60 < part.x + part.width ? 1 : -1
        const surface = scrollView()
        mousePress(surface, start.x, start.y)
        for (let step = 1; step <= 5; ++step)
            mouseMove(surface, start.x + towards * 8 * step, start.y)
        mouseRelease(surface, start.x + towards * 40, start.y)
        const after = lowest.lowValue !== undefined ? lowest.lowValue : lowest.value
        verify(after !== before, data.lowest + " follows the drag: " + before + " to " + after)
        if (data.dynamicEq)
            view.showDynamicEqControls = false
        if (data.restore)
            data.restore(strip.channel)
    }
}
