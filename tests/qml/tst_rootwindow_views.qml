import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0

// Every view the main menu, the top bar and the strip blocks open, opened as a user does, in both
// console models at the default, the smallest and the largest window: what it shows lies in the part of
// the window the user sees, and its close button or Escape closes it.
RootWindowTestCase {
    id: testCase

    name: "RootWindowViews"

    // Where grabs of each opened view go, when set.
    property string grabFolder: ""

    function named(name, within) {
        return findItem(within, function(item) { return item.objectName === name && item.visible })
    }

    // The part of the console window the user sees, in the scroll view's frame: below the top bar,
    // above the horizontal scroll bar, left of the control strip.
    function shownPart() {
        const view = scrollView()
        const topBarBottom = viewStack().mapToItem(view, 0, 0).y
        return Qt.rect(0, topBarBottom, view.viewport.width, view.viewport.height - topBarBottom)
    }

    function rectIn(item, clip) {
        const at = item.mapToItem(scrollView(), 0, 0)
        let left = at.x
        let top = at.y
        let right = at.x + item.width
        let bottom = at.y + item.height
        if (clip) {
            left = Math.max(left, clip.x)
            top = Math.max(top, clip.y)
            right = Math.min(right, clip.x + clip.width)
            bottom = Math.min(bottom, clip.y + clip.height)
        }
        return Qt.rect(left, top, right - left, bottom - top)
    }

    function isContent(item, view) {
        if (item.width <= 0 || item.height <= 0)
            return false
        if (typeof item.text === "string" && item.font !== undefined)
            return item.text.trim() !== ""
        if (item.source !== undefined && item.sourceSize !== undefined && item.status !== undefined)
            return String(item.source) !== ""
        // A control: the view's own background area does not count.
        return item.pressed !== undefined && item.pressAndHoldInterval !== undefined
            && item.enabled && !(item.parent === view && item.width === view.width && item.height === view.height)
    }

    // What the view shows: its texts, pictures and controls, as far as the lists that clip them leave
    // them. A text or picture that a frame (a clipping item that is no list) cuts is marked.
    function contentOf(view) {
        const found = []
        const walk = function(item, listClip, frameClip) {
            if (!item.visible || item.opacity === 0)
                return
            if (listClip && (listClip.width <= 0 || listClip.height <= 0))
                return
            if (item !== view && isContent(item, view)) {
                const rect = rectIn(item, listClip)
                if (rect.width > 0.5 && rect.height > 0.5) {
                    const framed = frameClip ? intersection(rect, frameClip) : rect
                    const cut = item.pressed === undefined && framed.width > 0.5 && framed.height > 0.5
                        && (framed.width < rect.width - 1 || framed.height < rect.height - 1)
                    if (!frameClip || (framed.width > 0.5 && framed.height > 0.5))
                        found.push({ item: item, rect: rect, cut: cut })
                }
            }
            let lists = listClip
            let frames = frameClip
            if (item.clip) {
                if (item.contentY !== undefined)
                    lists = rectIn(item, listClip)
                else
                    frames = frameClip ? intersection(rectIn(item, null), frameClip) : rectIn(item, null)
            }
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                walk(children[i], lists, frames)
        }
        walk(view, null, null)
        return found
    }

    function intersection(a, b) {
        const left = Math.max(a.x, b.x)
        const top = Math.max(a.y, b.y)
        return Qt.rect(left, top, Math.min(a.x + a.width, b.x + b.width) - left,
                       Math.min(a.y + a.height, b.y + b.height) - top)
    }

    function describe(entry) {
        const item = entry.item
        const label = item.objectName !== "" ? item.objectName
                    : (typeof item.text === "string" ? "\"" + item.text + "\"" : String(item))
        const r = entry.rect
        return label + " at " + Math.round(r.x) + "," + Math.round(r.y) + " " + Math.round(r.width) + "x"
                + Math.round(r.height)
    }

    // The texts, pictures and controls of the view that the user cannot see whole.
    function unseenContent(view, wholeWidth) {
        const part = shownPart()
        // A view shorter than the stack (a floating one) leaves the strips' output blocks below it
        // to be seen: its content ends where it does.
        const frame = rectIn(view, part)
        const shown = Qt.rect(part.x, frame.y, part.width, frame.height)
        const content = contentOf(view)
        let left = Infinity
        let right = -Infinity
        for (let i = 0; i < content.length; ++i) {
            left = Math.min(left, content[i].rect.x)
            right = Math.max(right, content[i].rect.x + content[i].rect.width)
        }
        // Content wider than the window, and a view that spans the console (its parts may load one
        // after another), are seen a part at a time, except in the largest window.
        const horizontally = wholeWidth
            || (consoleWindow().screenOfView(view) !== 1 && right - left <= shown.width + 0.5)
        const unseen = []
        for (let j = 0; j < content.length; ++j) {
            let r = content[j].rect
            // A control is pressed at its middle; what it draws is among the texts and pictures.
            if (content[j].item.pressed !== undefined)
                r = Qt.rect(r.x + r.width / 2, r.y + r.height / 2, 0, 0)
            const outside = r.y < shown.y - 0.5 || r.y + r.height > shown.y + shown.height + 0.5
                || (horizontally && (r.x < shown.x - 0.5 || r.x + r.width > shown.x + shown.width + 0.5))
            if (outside)
                unseen.push(describe(content[j]))
            else if (content[j].cut)
                unseen.push(describe(content[j]) + " cut by its frame")
        }
        return { count: content.length, unseen: unseen, shown: shown }
    }

    function seen(item) {
        const shown = shownPart()
        const r = rectIn(item, null)
        return item.visible && r.x >= shown.x - 0.5 && r.x + r.width <= shown.x + shown.width + 0.5
            && r.y >= -0.5 && r.y + r.height <= shown.y + shown.height + 0.5
    }

    function stripOfType(type) {
        return findItem(consoleWindow(), function(item) {
            return item.selectedColors !== undefined && item.channel && item.channel.type === type
                && item.visible && seen(item)
        })
    }

    // Goes with the screen keys and the layer keys to the first strip of that kind the user sees.
    function bringStripIntoSight(type) {
        for (let screen = 1; screen <= settings.numberOfScreens; ++screen) {
            keyClick(Qt.Key_0 + screen)
            for (let i = 0; i < 8; ++i)
                keyClick(Qt.Key_Up)
            compare(consoleWindow().currentLayer, 0)
            for (let layer = 0; layer < 8; ++layer) {
                waitForScroll()
                const strip = stripOfType(type)
                if (strip) {
                    waitUntilStill(strip)
                    return strip
                }
                const before = consoleWindow().currentLayer
                keyClick(Qt.Key_Down)
                if (consoleWindow().currentLayer === before)
                    break
            }
        }
        fail("no strip of type " + type + " is seen on any layer")
    }

    // Until the view has stopped making its content: parts of some views load after it is shown.
    function waitForContent(view) {
        let last = -1
        tryVerify(function() {
            const now = contentOf(view).length
            const still = now === last
            last = now
            return still
        }, 5000, "the view keeps making its content")
    }

    function init() {
        uiModel.selectChannel(null)
        consoleStatus.inDeveloperMode = false
        root.showControlStrip = true
        root.autoScroll = true
        viewStack().popAll()
        tryCompare(viewStack(), "stackSize", 1)
        consoleWindow().currentLayer = 0
        root.requestActivate()
        tryVerify(function() { return root.activeFocusItem !== null })
    }

    // Each way in: presses of named items (in the console window, in the strip of a kind or in the
    // view on top), a double click, or a key.
    readonly property var ways: [
        { tag: "menu button", presses: ["menuButton"], view: "Main Menu" },
        { tag: "session area", doubleClick: "sessionArea", view: "Session" },
        { tag: "main menu: session", presses: ["menuButton", "sessionItem"], view: "Session" },
        { tag: "main menu: preferences", presses: ["menuButton", "preferencesItem"], view: "Preferences" },
        { tag: "main menu: audio sync", presses: ["menuButton", "audioSyncItem"], view: "Audio Sync Menu" },
        { tag: "main menu: macros", presses: ["menuButton", "macrosItem"], view: "Macros" },
        { tag: "main menu: presets", presses: ["menuButton", "presetsItem"], view: "Presets" },
        { tag: "main menu: FX rack", presses: ["menuButton", "fxItem"], view: "FX Rack" },
        { tag: "main menu: graphic EQs", presses: ["menuButton", "geqItem"], view: "Graphic EQs" },
        { tag: "main menu: matrix", presses: ["menuButton", "matrixItem"], view: "Matrix" },
        { tag: "main menu: AMM", presses: ["menuButton", "ammItem"], view: "AMM" },
        { tag: "main menu: system", presses: ["menuButton", "systemItem"], view: "System" },
        { tag: "main menu: diagnostics", developer: true, presses: ["menuButton", "diagnosticsItem"],
          view: "Diagnostics" },
        { tag: "main menu: restart", developer: true, presses: ["menuButton", "quitMenuItem"],
          view: "Restart or Shutdown" },
        { tag: "main menu: developer", developer: true, presses: ["menuButton", "developerMenuItem"],
          view: "Developer Menu" },
        { tag: "input: input block", strip: Orvenna.StripTypeInput, presses: ["inputBlock"], view: "Channel Setup" },
        { tag: "input: EQ block", strip: Orvenna.StripTypeInput, presses: ["eqBlock"], view: "Equaliser" },
        { tag: "input: dynamics 1", strip: Orvenna.StripTypeInput, presses: ["dynamics1Block"], view: "Dynamics 1" },
        { tag: "input: dynamics 2", strip: Orvenna.StripTypeInput, presses: ["dynamics2Block"], view: "Dynamics 2" },
        { tag: "aux: input block", strip: Orvenna.StripTypeAux, presses: ["inputBlock"], view: "Channel Setup" },
        { tag: "aux: EQ block", strip: Orvenna.StripTypeAux, presses: ["eqBlock"], view: "Equaliser" },
        { tag: "aux: dynamics 1", strip: Orvenna.StripTypeAux, presses: ["dynamics1Block"], view: "Dynamics 1" },
        { tag: "aux: dynamics 2", strip: Orvenna.StripTypeAux, presses: ["dynamics2Block"], view: "Dynamics 2" },
        { tag: "group: input block", strip: Orvenna.StripTypeGroup, presses: ["inputBlock"], view: "Channel Setup" },
        { tag: "group: EQ block", strip: Orvenna.StripTypeGroup, presses: ["eqBlock"], view: "Equaliser" },
        { tag: "group: dynamics 1", strip: Orvenna.StripTypeGroup, presses: ["dynamics1Block"], view: "Dynamics 1" },
        { tag: "group: dynamics 2", strip: Orvenna.StripTypeGroup, presses: ["dynamics2Block"], view: "Dynamics 2" },
        { tag: "matrix: input block", strip: Orvenna.StripTypeMatrix, presses: ["inputBlock"], view: "Channel Setup" },
        { tag: "matrix: EQ block", strip: Orvenna.StripTypeMatrix, presses: ["eqBlock"], view: "Equaliser" },
        { tag: "matrix: dynamics 1", strip: Orvenna.StripTypeMatrix, presses: ["dynamics1Block"], view: "Dynamics 1" },
        { tag: "matrix: dynamics 2", strip: Orvenna.StripTypeMatrix, presses: ["dynamics2Block"], view: "Dynamics 2" },
        { tag: "master: input block", strip: Orvenna.StripTypeMaster, presses: ["inputBlock"], view: "Channel Setup" },
        { tag: "master: EQ block", strip: Orvenna.StripTypeMaster, presses: ["eqBlock"], view: "Equaliser" },
        { tag: "master: dynamics 1", strip: Orvenna.StripTypeMaster, presses: ["dynamics1Block"], view: "Dynamics 1" },
        { tag: "master: dynamics 2", strip: Orvenna.StripTypeMaster, presses: ["dynamics2Block"], view: "Dynamics 2" },
        { tag: "solo: input block", strip: Orvenna.StripTypeSolo, presses: ["inputBlock"], view: "Channel Setup" },
        { tag: "solo: EQ block", strip: Orvenna.StripTypeSolo, presses: ["eqBlock"], view: "Equaliser" },
        { tag: "control group: info block", strip: Orvenna.StripTypeControlGroup, presses: ["infoBlock"],
          view: "Channel Setup" },
        { tag: "space: overview", key: Qt.Key_Space, view: "Overview" },
        { tag: "ctrl+shift+D: I/O editor", developer: true, key: Qt.Key_D,
          modifiers: Qt.ControlModifier | Qt.ShiftModifier, view: "I/O Editor" },
    ]

    function test_aViewOpenedIsSeenAndCloses_data() {
        const rows = []
        const consoles = [{ name: "Zorlo", type: ConsoleSettings.TervaneZorlo },
                          { name: "Qesk", type: ConsoleSettings.TervaneQesk }]
        const sizes = ["default", "smallest", "maximised"]
        for (let c = 0; c < consoles.length; ++c) {
            for (let m = 0; m < sizes.length; ++m) {
                // The smallest window takes height only: one way into each view is enough there.
                const views = {}
                for (let w = 0; w < ways.length; ++w) {
                    if (sizes[m] === "smallest" && views[ways[w].view])
                        continue
                    views[ways[w].view] = true
                    const row = Object.assign({}, ways[w])
                    row.tag = consoles[c].name + " " + sizes[m] + ", " + ways[w].tag
                    row.consoleType = consoles[c].type
                    row.size = sizes[m]
                    rows.push(row)
                }
            }
        }
        return rows
    }

    function test_aViewOpenedIsSeenAndCloses(data) {
        switchTo(data.consoleType)
        if (data.size === "maximised")
            resizeTo(root.maximumWidth, root.maximumHeight)
        else
            resizeTo(settings.screenWidth + metrics.stripWidth,
                     data.size === "smallest" ? settings.minScreenHeight : settings.screenHeight)
        consoleStatus.inDeveloperMode = data.developer === true
        keyClick(Qt.Key_0 + settings.numberOfScreens)
        waitForScroll()

        let within = consoleWindow()
        if (data.strip !== undefined)
            within = bringStripIntoSight(data.strip)
        const presses = data.presses || []
        for (let i = 0; i < presses.length; ++i) {
            const button = named(presses[i], within)
            verify(button !== null, presses[i] + " is not there")
            verify(seen(button), presses[i] + " is not seen")
            mouseClick(button)
            waitForScroll()
            within = viewStack().topView()
        }
        if (data.doubleClick !== undefined) {
            const area = named(data.doubleClick, consoleWindow())
            verify(seen(area), data.doubleClick + " is not seen")
            mouseDoubleClickSequence(area)
        }
        if (data.key !== undefined)
            keyClick(data.key, data.modifiers || Qt.NoModifier)
        tryVerify(function() { return viewStack().topViewName() === data.view }, 5000, viewStack().topViewName())
        waitForScroll()
        const view = viewStack().topView()
        if (grabFolder !== "") {
            let grabbed = false
            root.contentItem.grabToImage(function(result) {
                result.saveToFile(grabFolder + "/" + data.tag.replace(/[^A-Za-z0-9]+/g, "_") + ".png")
                grabbed = true
            })
            tryVerify(function() { return grabbed })
        }

        waitForContent(view)
        const content = unseenContent(view, data.size === "maximised")
        verify(content.unseen.length === 0, content.unseen.length + " of " + content.count
               + " not seen whole in " + JSON.stringify(content.shown) + ": " + content.unseen.slice(0, 6).join("; "))

        // Where the window stands, the view's title and its close button in the top bar are seen.
        const close = named("titleItem", consoleWindow())
        verify(close !== null, "no close button")
        verify(seen(close), "the close button at " + rectIn(close, null).x + " is not seen")
        const title = named("titleText", close)
        compare(title.text, view.title)
        verify(seen(title), "the title is not seen")
        verify(!title.truncated, view.title + " is elided")

        const depth = viewStack().stackSize
        // In the smallest window the documented Escape closes it.
        if (data.size === "smallest") {
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return viewStack().stackSize < depth }, 3000, "Escape leaves the view open")
            return
        }
        mouseClick(close)
        tryVerify(function() { return viewStack().stackSize < depth }, 3000, "the view stays open")
    }

    function wholeInShownPart(item) {
        const shown = shownPart()
        const r = rectIn(item, null)
        return item.visible && r.x >= shown.x - 0.5 && r.x + r.width <= shown.x + shown.width + 0.5
            && r.y >= shown.y - 0.5 && r.y + r.height <= shown.y + shown.height + 0.5
    }

    function pressSeen(name, within) {
        const button = named(name, within)
        verify(button !== null, name + " is not there")
        verify(wholeInShownPart(button), name + " is not seen whole")
        mouseClick(button)
        return button
    }

    function test_theSmallestWindowsMenusFitAndTakeClicks_data() {
        return [
            { tag: "Zorlo", consoleType: ConsoleSettings.TervaneZorlo },
            { tag: "Qesk", consoleType: ConsoleSettings.TervaneQesk },
        ]
    }

    // The main menu's tiles and footer, and the session menu's side buttons, at the smallest window.
    function test_theSmallestWindowsMenusFitAndTakeClicks(data) {
        switchTo(data.consoleType)
        resizeTo(settings.screenWidth + metrics.stripWidth, settings.minScreenHeight)
        keyClick(Qt.Key_0 + settings.numberOfScreens)
        waitForScroll()
        const menuButton = named("menuButton", consoleWindow())
        verify(seen(menuButton), "menuButton is not seen")
        mouseClick(menuButton)
        tryVerify(function() { return viewStack().topViewName() === "Main Menu" })
        waitForScroll()
        const menu = viewStack().topView()
        const parts = []
        findItem(menu, function(item) {
            if (item.visible && (/Item$/.test(item.objectName) || item.objectName === "footer"))
                parts.push(item)
            return false
        })
        verify(parts.length >= 12, parts.length + " tiles and footer")
        for (let i = 0; i < parts.length; ++i) {
            verify(wholeInShownPart(parts[i]), parts[i].objectName + " is not seen whole")
            for (let j = i + 1; j < parts.length; ++j) {
                const overlap = intersection(rectIn(parts[i], null), rectIn(parts[j], null))
                verify(overlap.width <= 0 || overlap.height <= 0,
                       parts[i].objectName + " overlaps " + parts[j].objectName)
            }
        }

        // The top tile opens the session menu, whose top buttons take presses.
        pressSeen("sessionItem", menu)
        tryVerify(function() { return viewStack().topViewName() === "Session" })
        waitForScroll()
        const session = viewStack().topView()
        pressSeen("updateMultipleButton", session)
        tryCompare(snapshotManager, "multiEditActive", true)
        pressSeen("cancelMultipleButton", session)
        tryCompare(snapshotManager, "multiEditActive", false)
        pressSeen("editButton", session)
        tryCompare(snapshotManager, "editCurrent", true)
        pressSeen("editButton", session)
        tryCompare(snapshotManager, "editCurrent", false)
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return viewStack().topViewName() !== "Session" }, 3000, "Escape leaves the view open")
    }
}
