import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The effect pickers in the program's own window, at its default size, 1000 pixels high and
// maximised, for both console models: opened from the rack's slot as the user does, every choice is
// seen whole with its name, brought into sight by the wheel or a drag where the window is too low for
// it, and a press on it gives the slot that type.
RootWindowTestCase {
    id: testCase

    name: "EffectPickersFitTheWindow"

    readonly property var slots: uiModel.session.effectModel
    readonly property var consoles: [{name: "Zorlo", type: ConsoleSettings.TervaneZorlo},
                                     {name: "Qesk", type: ConsoleSettings.TervaneQesk}]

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
        for (let i = 0; i < slots.count; ++i)
            slots.itemAt(i).type = Effect.None
    }

    // The default window, one 1000 pixels high and the maximised one.
    readonly property var sizes: [{name: "default", height: settings.screenHeight},
                                  {name: "1000 high", height: 1000},
                                  {name: "maximised", maximised: true}]

    function prepareWindow(type, size) {
        if (settings.consoleType !== type) {
            expectSizeHints(1)
            settings.setConsoleType(type)
            tryCompare(viewStack(), "stackSize", 1)
        }
        const defaultWidth = settings.screenWidth + metrics.stripWidth
        resizeTo(size.maximised ? root.maximumWidth : defaultWidth, size.maximised ? root.maximumHeight : size.height)
        root.requestActivate()
    }

    // Every console model at each window size, for each row of cases.
    function everyWindow(cases) {
        const rows = []
        for (const console of consoles) {
            for (const size of sizes) {
                for (const each of cases) {
                    const row = Object.assign({}, each)
                    row.tag = console.name + ", " + size.name + ", " + each.tag
                    row.console = console.type
                    row.size = size
                    rows.push(row)
                }
            }
        }
        return rows
    }

    function waitForTop(name) {
        tryVerify(function() { return viewStack().topViewName() === name }, 5000, viewStack().topViewName())
        const top = viewStack().topView()
        tryCompare(top, "viewStatus", ViewStatus.Active)
        waitForRendering(top)
        return top
    }

    function clickCentre(item) {
        const centre = item.mapToItem(scrollView(), item.width / 2, item.height / 2)
        mouseClick(scrollView(), centre.x, centre.y)
    }

    // Through the menu button and "FX Rack".
    function openRack() {
        keyClick(String(settings.numberOfScreens))
        mouseClick(seenItem("menuButton"))
        waitForTop("Main Menu")
        let rackItem = null
        tryVerify(function() {
            rackItem = findItem(viewStack().topView(), function(item) {
                return item.text === "FX Rack" && item.visible && typeof item.clicked === "function"
                    && inScrollView(item)
            })
            return rackItem !== null
        }, 5000, "the main menu offers the rack")
        mouseClick(rackItem)
        const rack = waitForTop("FX Rack")
        waitForScroll()
        return rack
    }

    // Whether the window shows the item's centre, the part of it a click takes.
    function centreSeen(item) {
        const view = scrollView()
        const centre = item.mapToItem(view, item.width / 2, item.height / 2)
        return item.visible && centre.x > 0 && centre.y > 0 && centre.x < view.viewport.width
            && centre.y < view.viewport.height
    }

    // The first slot of the rack whose tile's centre the window shows.
    function seenSlot(rack) {
        const cells = findChild(rack, "slotRepeater")
        let seen = null
        tryVerify(function() {
            for (let i = 0; i < cells.count && !seen; ++i) {
                if (centreSeen(cells.itemAt(i)))
                    seen = cells.itemAt(i)
            }
            return seen !== null
        }, 5000, "the rack shows a slot")
        return seen
    }

    // Through the rack's slot, as the user opens it.
    function openTypePicker() {
        const cell = seenSlot(openRack())
        clickCentre(cell)
        const picker = waitForTop("FXTypePicker")
        compare(picker.effectObject, cell.effect)
        waitForScroll()
        waitUntilStill(picker.contentItem)
        return picker
    }

    // Whole in the part of the grid shown and in the part of the window shown.
    function seenInGrid(grid, item) {
        if (!item || !item.visible || !inScrollView(item))
            return false
        const at = item.mapToItem(grid, 0, 0)
        return at.y >= -0.5 && at.y + item.height <= grid.height + 0.5
    }

    // A point of the grid's shown part away from its edges.
    function gridSpot(grid) {
        const view = scrollView()
        const at = grid.mapToItem(view, 0, 0)
        const top = Math.max(at.y, 0)
        const bottom = Math.min(at.y + grid.height, view.viewport.height)
        return {x: Math.max(at.x, 0) + 40, y: top + (bottom - top) * 0.75}
    }

    function scrollDown(grid, scrollBy) {
        const spot = gridSpot(grid)
        const surface = scrollView()
        if (scrollBy === "wheel") {
            mouseWheel(surface, spot.x, spot.y, 0, -120)
        } else {
            mousePress(surface, spot.x, spot.y)
            for (let step = 1; step <= 8; ++step)
                mouseMove(surface, spot.x, spot.y - 15 * step)
            mouseRelease(surface, spot.x, spot.y - 120)
        }
        tryVerify(function() { return !grid.moving }, 3000, "the grid comes to rest")
    }

    // Walks the grid's choices in order, each brought into sight as the user scrolls down to it, with
    // its name seen whole; returns the last one and how many scrolls it took.
    function walkChoices(grid, names, scrollBy) {
        compare(grid.count, names.length)
        let scrolls = 0
        let choice = null
        for (let i = 0; i < names.length; ++i) {
            while (!seenInGrid(grid, grid.itemAtIndex(i)) && scrolls < 30) {
                scrollDown(grid, scrollBy)
                ++scrolls
            }
            choice = grid.itemAtIndex(i)
            verify(seenInGrid(grid, choice), names[i] + " is seen whole")
            const name = findChild(choice, "nameText")
            compare(name.text, names[i])
            verify(seenInGrid(grid, name), names[i] + ": its name is seen whole")
        }
        return {last: choice, scrolls: scrolls}
    }

    readonly property var groupNames: ["None", "Reverb...", "Delay...", "Enhancer", "Chorus...", "Flanger",
                                       "Stereo Thicken"]

    function test_everyTypeOfAGroupIsSeenAndTakesAPress_data() {
        const reverbs = ["Back", "Large Hall", "Warm Hall", "Stage Hall", "Ambience Hall", "Cathedral",
                         "Wood Room", "Clear Room", "Percussion Room", "Practice Room", "Live Room",
                         "Short Plate", "Medium Plate", "Drum Plate", "Percussion Plate", "Vocal Plate"]
        return everyWindow([
            {tag: "reverbs by wheel", group: "Reverb...", groupType: Effect.Group_Reverb, names: reverbs, scrollBy: "wheel",
             type: Effect.Reverb_VocalPlate},
            {tag: "reverbs by drag", group: "Reverb...", groupType: Effect.Group_Reverb, names: reverbs, scrollBy: "drag",
             type: Effect.Reverb_VocalPlate},
            {tag: "delays", group: "Delay...", groupType: Effect.Group_Delay,
             names: ["Back", "Studio Delay", "Ten Tap Delay"], scrollBy: "drag",
             type: Effect.TenTapDelay},
            {tag: "choruses", group: "Chorus...", groupType: Effect.Group_Chorus,
             names: ["Back", "Guitar Chorus", "Piano Chorus", "Vocal Chorus"],
             scrollBy: "wheel", type: Effect.Chorus_Vocal},
            {tag: "groups", group: "", names: groupNames, scrollBy: "wheel", type: Effect.StereoThicken}
        ])
    }

    // A drag that scrolls picks nothing; the maximised window holds every row without scrolling.
    function test_everyTypeOfAGroupIsSeenAndTakesAPress(data) {
        prepareWindow(data.console, data.size)
        const picker = openTypePicker()
        const slot = picker.effectObject
        let grid = findChild(picker, "groupGrid")
        if (data.group !== "") {
            walkChoices(grid, groupNames, "wheel")
            clickCentre(findChild(grid.itemAtIndex(groupNames.indexOf(data.group)), "circle"))
            tryCompare(picker, "openGroup", data.groupType)
            grid = findChild(picker, "typeGrid")
            waitForRendering(grid)
        }
        const walked = walkChoices(grid, data.names, data.scrollBy)
        if (data.size.maximised)
            compare(walked.scrolls, 0, "every row fits the maximised window")
        compare(slot.type, Effect.None, "scrolling picked nothing")
        clickCentre(findChild(walked.last, "circle"))
        tryCompare(slot, "type", data.type)
        waitForTop("FXView")
    }

    // Reverb's list scrolled down a little still shows "Back"; the list opens at its top again.
    function test_aTypeListOpensAtItsTop() {
        prepareWindow(ConsoleSettings.TervaneZorlo, sizes[0])
        const picker = openTypePicker()
        const groups = findChild(picker, "groupGrid")
        const types = findChild(picker, "typeGrid")
        clickCentre(findChild(groups.itemAtIndex(1), "circle"))
        tryCompare(picker, "openGroup", Effect.Group_Reverb)
        waitForRendering(types)
        const spot = gridSpot(types)
        mousePress(scrollView(), spot.x, spot.y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(scrollView(), spot.x, spot.y - 6 * step, 30)
        mouseRelease(scrollView(), spot.x, spot.y - 60, Qt.LeftButton, Qt.NoModifier, 300)
        tryVerify(function() { return !types.moving })
        const back = types.itemAtIndex(0)
        verify(types.contentY > 0 && !seenInGrid(types, back), "the list is scrolled")
        const circle = findChild(back, "circle")
        const shown = circle.mapToItem(scrollView(), circle.width / 2, circle.height * 0.9)
        mouseClick(scrollView(), shown.x, shown.y)
        tryCompare(picker, "openGroup", -1)
        clickCentre(findChild(groups.itemAtIndex(1), "circle"))
        tryCompare(picker, "openGroup", Effect.Group_Reverb)
        verify(seenInGrid(types, types.itemAtIndex(0)), "\"Back\" is seen whole")
    }

    // The copy picker of an open effect shows every slot, and a press on the last one and on OK
    // copies the effect there.
    function test_copyPickerShowsEverySlot_data() {
        return everyWindow([{tag: "copy"}])
    }

    function test_copyPickerShowsEverySlot(data) {
        prepareWindow(data.console, data.size)
        const cell = seenSlot(openRack())
        const source = cell.effect
        source.type = Effect.Reverb_LargeHall
        waitForRendering(cell)
        clickCentre(cell)
        waitForTop("FXView")
        waitForScroll()
        mouseClick(seenButton("Copy"))
        const picker = waitForTop("FXPicker")
        waitForScroll()
        waitUntilStill(picker.contentItem)
        const cells = findChild(picker, "slotRepeater")
        compare(cells.count, slots.count)
        for (let i = 0; i < cells.count; ++i) {
            verify(inScrollView(findChild(cells.itemAt(i), "pickArea")), "slot " + (i + 1) + " is seen whole")
            verify(inScrollView(findChild(cells.itemAt(i), "slotNumber")), "its number is seen")
        }
        const last = cells.itemAt(cells.count - 1)
        const target = last.effect
        verify(target !== source)
        clickCentre(findChild(last, "pickArea"))
        const cover = findChild(last, "cover")
        tryVerify(function() { return cover.visible })
        verify(inScrollView(cover))
        const ok = findChild(picker, "okButton")
        verify(inScrollView(ok), "OK is seen whole")
        clickCentre(ok)
        waitForTop("FXView")
        compare(target.type, Effect.Reverb_LargeHall)
    }
}
