import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls
import QtTest 1.2
import Tervane.Components 2.0

// The top bar over the real view stack and models; the console window only notes what it is asked.
TestCase {
    id: testCase

    // Reached by the shipped files through the context, as the console window's ids are.
    property var viewStack: null
    property var topBar: null

    name: "MenusTopBar"
    when: windowShown
    // The items under test are its children, so it shows, unlike a plain test case.
    visible: true
    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    Item {
        id: window

        property bool showCGSpill: false
        property bool dimSurface: false
        property string spilledCgChannelName: ""
        property real seenRight: width
        property var calls: []

        function note(call) {
            calls = calls.concat([call])
        }
        function openMainMenu() { note("openMainMenu") }
        function takeScreenshot() { note("takeScreenshot") }
        function openSessionMenu() { note("openSessionMenu") }
    }

    // Where the console window shows its notifications, under open sub-actions.
    Item {
        id: notificationAreaHost
        z: 9998
    }

    Component {
        id: systemWarningIconComponent

        Rectangle {
            objectName: "systemWarningIcon"
            width: 10
            height: 10
        }
    }

    Component {
        id: floatingView

        View {}
    }

    Component {
        id: actionComponent

        Action {}
    }

    SignalSpy {
        id: spy
    }

    PixelReader {
        id: pixelReader
        width: testCase.width
        height: metrics.macroBarHeight * 2
    }

    // One spy, retargeted by each test: a spy made per test would outlive it until its deletion.
    function spyOn(target, signalName) {
        spy.target = target
        spy.signalName = signalName
        spy.clear()
        return spy
    }

    // The bottom of the stack, where the console window keeps its channel view.
    Component {
        id: bottomView

        View {
            viewMode: ViewMode.ChannelView
        }
    }

    function create(url, properties) {
        const component = Qt.createComponent(url)
        verify(component.status === Component.Ready, component.errorString())
        const item = component.createObject(testCase, properties || {})
        verify(item !== null, url)
        return item
    }

    function item(name) {
        const found = findChild(topBar, name)
        verify(found !== null, "no item " + name)
        return found
    }

    function textItem(text) {
        return findText(topBar, text)
    }

    function findText(parent, text) {
        for (let i = 0; i < parent.children.length; ++i) {
            const child = parent.children[i]
            if (child.text === text && child.textFormat !== undefined)
                return child
            const inner = findText(child, text)
            if (inner)
                return inner
        }
        return null
    }

    function openViews(count) {
        for (let i = 0; i < count; ++i)
            viewStack.openView(floatingView, "View " + i, { title: "View " + i })
        tryCompare(viewStack, "stackSize", count + 1)
    }

    function initTestCase() {
        viewStack = create("qrc:/StackView.qml", { width: testCase.width, height: testCase.height })
        viewStack.openView(bottomView, "ChannelView", {})
        tryCompare(viewStack, "stackSize", 1)
        topBar = create("qrc:/TopBar.qml", { width: testCase.width })
    }

    function cleanup() {
        viewStack.popAll()
        tryCompare(viewStack, "stackSize", 1)
        window.calls = []
        topBar.actions = Qt.binding(function() {
            return viewStack.topBarItem ? viewStack.topBarItem.topBarActions : []
        })
    }

    function test_onlyTheChannelViewShowsTheTime() {
        verify(item("time").visible)
        verify(!item("titleItem").visible)
        verify(!item("closeAllItem").visible)
        compare(item("closeAllItem").width, 0)
    }

    function test_closeAllFadesInFromTheThirdEntry_data() {
        return [
            { tag: "two entries", views: 1, opacity: 0 },
            { tag: "three entries", views: 2, opacity: 1 },
        ]
    }

    function test_closeAllFadesInFromTheThirdEntry(data) {
        openViews(data.views)
        verify(item("titleItem").visible)
        verify(!item("time").visible)
        compare(item("titleText").text, "View " + (data.views - 1))
        verify(item("closeAllItem").visible)
        tryCompare(item("closeAllItem"), "opacity", data.opacity)
    }

    function test_titleAndCloseAllSignals_data() {
        return [
            { tag: "title clicked", item: "titleItem", hold: false, signal: "titleClicked" },
            { tag: "title held", item: "titleItem", hold: true, signal: "closeAllPressed" },
            { tag: "close all clicked", item: "closeAllItem", hold: false, signal: "closeAllPressed" },
            { tag: "close all held", item: "closeAllItem", hold: true, signal: "closeAllPressed" },
        ]
    }

    function test_titleAndCloseAllSignals(data) {
        openViews(2)
        const spy = spyOn(topBar, data.signal)
        const target = item(data.item)
        tryCompare(target, "opacity", 1)
        if (data.hold) {
            mousePress(target)
            tryCompare(spy, "count", 1)
            mouseRelease(target)
        } else {
            mouseClick(target)
        }
        compare(spy.count, 1)
    }


    function test_aLongPressTakesAScreenshotAndOpensNoMenu() {
        const button = item("menuButton")
        mousePress(button)
        wait(metrics.slowTime * 5 / 2)
        compare(window.calls, [])
        tryCompare(window, "calls", ["takeScreenshot"])
        mouseRelease(button)
        compare(window.calls, ["takeScreenshot"])
        // The block lasts for that one release only.
        mouseClick(button)
        compare(window.calls, ["takeScreenshot", "openMainMenu"])
    }

    function test_aDisabledActionTakesNoRoom() {
        const shown = actionComponent.createObject(testCase, { text: "Shown" })
        const hidden = actionComponent.createObject(testCase, { text: "Hidden", enabled: false })
        const session = item("sessionArea")
        // The row lays its buttons out when it is next polished: read the start once that is done.
        topBar.actions = []
        tryVerify(function() { return !isPolishScheduled(item("leftButtons")) })
        const before = session.x
        topBar.actions = [shown, hidden]
        tryCompare(session, "x", before + metrics.stripWidth * 0.75)
        wait(50)
        compare(session.x, before + metrics.stripWidth * 0.75)
        const spy = spyOn(shown, "triggered")
        mouseClick(textItem("Shown").parent)
        compare(spy.count, 1)
        shown.destroy()
        hidden.destroy()
    }

    Component {
        id: expandedAction

        Action {
            text: "Parent"
            checkable: true
            expanded: true
            subActions: [
                Action { text: "One" },
                Action { text: "Two"; enabled: false }
            ]
        }
    }

    function test_subActionsHangBelowTheExpandedAction_data() {
        return [
            { tag: "enabled", text: "One", triggered: 1, face: "menuButtonOff" },
            { tag: "disabled", text: "Two", triggered: 0, face: "mediumGrey" },
        ]
    }

    function test_subActionsHangBelowTheExpandedAction(data) {
        const action = expandedAction.createObject(testCase)
        topBar.actions = [action]
        const sub = action.subActions[data.tag === "enabled" ? 0 : 1]
        const subItem = textItem(data.text).parent
        tryCompare(subItem, "height", textItem("Parent").parent.height)
        verify(subItem.mapToItem(topBar, 0, 0).y > 0)
        compare(findChild(subItem, "topBarItemFace").color, colors[data.face])
        const triggered = spyOn(sub, "triggered")
        mouseClick(subItem)
        compare(triggered.count, data.triggered)
        // Collapsed, the sub-actions fold away.
        action.expanded = false
        tryCompare(subItem, "visible", false)
        action.destroy()
    }

    function test_aCheckedActionShowsItsCheckedColour() {
        const action = expandedAction.createObject(testCase, { expanded: false })
        topBar.actions = [action]
        waitForRendering(topBar)
        const face = findChild(textItem("Parent").parent, "topBarItemFace")
        compare(face.color, colors.menuButtonOff)
        mouseClick(textItem("Parent").parent)
        verify(action.checked)
        compare(face.color, colors.menuButtonChecked)
        action.destroy()
    }

    function test_clearSolosShowsWhileASoloIsOn() {
        const button = item("clearSolosButton")
        compare(soloChannel.soloEnabledCount, 0)
        verify(!button.visible)
        uiModel.session.channels.firstInputChannel().soloEnabled = true
        tryCompare(button, "visible", true)
        compare(button.width, metrics.stripWidth * 0.75)
        mouseClick(button)
        tryCompare(soloChannel, "soloEnabledCount", 0)
        verify(!button.visible)
    }

    function test_sessionAreaOpensTheSessionMenu_data() {
        return [
            { tag: "double click", hold: false },
            { tag: "press and hold", hold: true },
        ]
    }

    function test_sessionAreaOpensTheSessionMenu(data) {
        const area = item("sessionArea")
        if (data.hold) {
            mousePress(area)
            tryCompare(window, "calls", ["openSessionMenu"])
            mouseRelease(area)
        } else {
            mouseDoubleClickSequence(area)
            compare(window.calls, ["openSessionMenu"])
        }
    }

    // Between the menu button with the logo and the session's name the bar shows its own colour.
    function test_theSessionNameStandsClearOfTheLogo() {
        const button = item("menuButton")
        const name = textItem(topBar.sessionTitle)
        verify(name !== null)
        waitForRendering(topBar)
        const drawn = pixelReader.pixels(topBar, testCase)
        // Past the bar that separates the button from its neighbour.
        const gapStart = button.mapToItem(topBar, button.width, 0).x + metrics.marginExtraSmall / 2
        const top = name.mapToItem(topBar, 0, 0).y
        for (let x = gapStart; x < gapStart + metrics.marginSmall; ++x) {
            for (let y = top; y < top + name.height; ++y) {
                const pixel = drawn.pixel(x, y)
                verify(Math.abs(pixel.r - colors.menuBg.r) + Math.abs(pixel.g - colors.menuBg.g)
                       + Math.abs(pixel.b - colors.menuBg.b) < 0.05,
                       "the name is drawn at " + x + ", " + y)
            }
        }
    }

    function test_namesFromTheSessionShowLiterally() {
        const snapshot = uiModel.session.currentSnapshot
        const oldName = snapshot.name
        snapshot.name = "<b>x</b><img src=\"http://127.0.0.1:9/x\">"
        compare(topBar.sessionTitle, "Session")
        const shown = textItem(topBar.snapshotTitle)
        verify(shown !== null)
        verify(shown.text.indexOf("<b>x</b>") === 0)
        compare(shown.textFormat, Text.PlainText)
        snapshot.name = oldName
    }
}
